#pragma once

#include "server/Calendar.h"
#include "server/protocol/Answer.h"
#include "server/protocol/Form.h"

namespace server {

using PlayerId = std::int64_t;

/// One request as a service sees it.
struct Request {
    Form form;
    std::time_t time;
    PlayerId player = 0; ///< Who signed it; 0 for the requests that carry no signature.

    std::int64_t today() const { return dayNumber(time); }
};

/// The rows of a list that a request asks for.
struct Page {
    static constexpr int kMaxSize = 100;

    explicit Page(const Form& form) : size(form.number("pageSize", kMaxSize)), skip(form.number("skipNum")) {}

    int size;
    int skip;
};

} // namespace server
