#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Types.h"
#include "game/world/WorldConstants.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace game {

/// What the run does to every list, whatever it holds.
class AnyElementList {
public:
    virtual void followMap(Vec2 offset) = 0;
    virtual void clear() = 0;

protected:
    ~AnyElementList() = default;
};

/// The elements of one kind. Those that a map places by the hundred wait in `staged`, sorted by x, and go live as they
/// near the screen. Iterating gives the live ones.
template <class T>
class ElementList final : public AnyElementList {
public:
    std::deque<Ref<T>> staged;

    auto begin() const { return live.begin(); }
    auto end() const { return live.end(); }
    std::size_t size() const { return live.size(); }
    bool empty() const { return live.empty(); }

    T* add(Ref<T> element) { return live.emplace_back(std::move(element)); }
    T* stage(Ref<T> element) { return staged.emplace_back(std::move(element)); }
    void sortStaged() { sortByX(staged); }
    void sortLive() { sortByX(live); }

    /// Lets the first staged element go live if it is near the screen, and returns it.
    T* streamOne(float offsetX) {
        if (staged.empty() || staged.front()->baseX + offsetX >= kEnterX) return nullptr;
        T* element = add(std::move(staged.front()));
        staged.pop_front();
        return element;
    }

    /// Lets all that are near the screen go live, and says whether there were any.
    bool streamAll(float offsetX) {
        const std::size_t before = live.size();
        while (streamOne(offsetX)) {}
        return live.size() > before;
    }

    /// Runs `update` on each live element, then erases those that it left gone.
    template <class Update>
    void step(Update update) {
        for (std::size_t i = 0; i < live.size(); ++i) update(*live[i]);
        std::erase_if(live, [](const Ref<T>& element) {
            const bool isGone = element->state == T::State::Gone;
            if (isGone) element->discard();
            return isGone;
        });
    }

    void step() {
        step([](T& element) { element.update(); });
    }

    /// The step of the kinds that are in their layer from the start and are drawn only near the screen.
    void stepShown(float showX = kEnterX) {
        step([showX](T& element) {
            element.setVisible(element.getPositionX() <= showX);
            element.update();
        });
    }

    void followMap(Vec2 offset) override {
        for (const auto& element : live) element->followMap(offset);
    }

    void clear() override {
        live.clear();
        staged.clear();
    }

private:
    static void sortByX(auto& elements) {
        std::ranges::stable_sort(elements, {}, [](const Ref<T>& element) { return element->baseX; });
    }

    std::vector<Ref<T>> live;
};

} // namespace game
