/*
 * Carries HTTP requests from the game to a worker thread and brings the answers back. `send`
 * queues a request, the worker performs the one at the front without holding the lock, and
 * `deliverAnswers` runs the callbacks on the thread that calls it. One mutex guards the queue, the
 * answers, the timeouts and the stop flag, and one condition variable announces changes to both
 * sides.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Transfer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct HttpClient::Worker {
    struct Exchange {
        HttpRequest request;
        HttpResponse response;
    };

    ~Worker() {
        // Comes first so that a transfer under way gives up, or `join` would wait for it to end.
        transfer.abandon();
        {
            const std::scoped_lock lock(mutex);
            // Set under the lock, or the worker could miss it between testing its condition and
            // falling asleep.
            isStopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isStopping || !waiting.empty(); });
            // Tested before the queue is touched, so requests still waiting are dropped.
            if (isStopping) return;

            // The request stays in the queue while it travels, so an empty queue means that all is transferred.
            HttpRequest& request = waiting.front();
            // Copied under the lock, so new timeouts apply from the next request on.
            const Transfer::Timeouts limits = timeouts;
            lock.unlock();
            // `send` may append meanwhile: that leaves references to a deque's elements valid.
            HttpResponse response = transfer.perform(request, limits);
            lock.lock();

            // The answer is stored before the request leaves the queue, under one lock, so whoever
            // sees an empty queue also finds the answers.
            finished.push_back({std::move(request), std::move(response)});
            waiting.pop_front();
            changed.notify_all();
        }
    }

    Transfer transfer;
    std::mutex mutex;
    std::condition_variable changed;
    Transfer::Timeouts timeouts;
    std::deque<HttpRequest> waiting;
    std::vector<Exchange> finished;
    bool isStopping = false;
    // Must stay the last member, since the thread uses the others as soon as it starts.
    std::thread thread{[this] { run(); }};
};

HttpClient& HttpClient::get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : worker(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read) {
    const std::scoped_lock lock(worker->mutex);
    worker->timeouts = {connect, read};
}

void HttpClient::send(HttpRequest request) {
    const std::scoped_lock lock(worker->mutex);
    worker->waiting.push_back(std::move(request));
    worker->changed.notify_all();
}

void HttpClient::deliverAnswers() {
    std::vector<Worker::Exchange> finished;
    {
        const std::scoped_lock lock(worker->mutex);
        // Callbacks run on this local list with the lock released, so they may call `send`
        // themselves.
        finished.swap(worker->finished);
    }
    for (const auto& [request, response] : finished)
        if (request.onComplete) request.onComplete(response);
}

bool HttpClient::waitForTransfers(std::chrono::milliseconds limit) {
    std::unique_lock lock(worker->mutex);
    return worker->changed.wait_for(lock, limit, [this] { return worker->waiting.empty(); });
}

void HttpClient::disconnect() {
    // The timeouts live in the worker that is about to be replaced, so they are carried over.
    const Transfer::Timeouts timeouts = worker->timeouts;
    worker = std::make_unique<Worker>();
    setTimeouts(timeouts.connect, timeouts.read);
}

} // namespace engine
