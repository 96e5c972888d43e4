// Messages are plain sentences the interface can show as they are.
#include "http/JsonError.h"

#include <nlohmann/json.hpp>

namespace qc::http {

void JsonError::set(Response& response, int status, const std::string& message,
                    const std::string& code) {
    // The "code" member appears only when a code is given, so callers that pass none get just
    // success and error.
    nlohmann::json body = {{"success", false}, {"error", message}};
    if (!code.empty()) body["code"] = code;
    response.status = status;
    // The replace handler turns invalid UTF-8 in the message, such as bytes in an exception's
    // what(), into replacement characters instead of throwing while the error itself is being
    // written.
    response.setContent(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                        "application/json; charset=utf-8");
}

void JsonError::set(Response& response, int status) {
    set(response, status, messageFor(status));
}

std::string JsonError::messageFor(int status) {
    switch (status) {
        case 400:
            return "The request could not be understood.";
        case 404:
            return "Not found.";
        case 405:
            return "Method not allowed.";
        case 408:
            return "The request took too long to arrive.";
        case 413:
            return "The request body is too large.";
        case 414:
            return "The request address is too long.";
        case 415:
            return "Compressed request bodies are not accepted.";
        case 416:
            return "The requested range cannot be served.";
        case 431:
            return "The request headers are too large.";
        case 503:
            return "The service is busy. Please try again in a moment.";
        default:
            // Unlisted codes take the general wording by class: 502 gives "Something went wrong on
            // our side." and 403 gives "The request was refused."
            return status >= 500 ? "Something went wrong on our side." : "The request was refused.";
    }
}

}  // namespace qc::http
