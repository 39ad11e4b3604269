#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A node that carries the three strings of a request.
class NetEntity : public engine::Node {
public:
    NetEntity(std::string url, std::string data, std::string requestTag)
        : url(std::move(url)), data(std::move(data)), requestTag(std::move(requestTag)) {}

    std::string url;
    std::string data;
    std::string requestTag;
};

} // namespace game
