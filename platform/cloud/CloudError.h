#pragma once
// Errors of the cloud object store. A failed request fails the operation that awaits it.
#include <stdexcept>
#include <string>

namespace platform::cloud {

enum class CloudErrorCode {
    ConversionFailed = 1,   // a value read as a type it cannot become
    BadRequest = 2,         // a request the store cannot carry out (bad value, bad increment)
    NotFound = 101,         // saving an object id the store does not hold
    AccessDenied = 403,     // saving another account's object
    Unavailable = 503,      // the store cannot be used (damaged database, closed store, no answer)
    InjectedFailure = 900,  // the test fake was told to fail
};

class CloudError : public std::runtime_error {
public:
    // `store_code`: the hosted store's own error code (its answer's "code"); 0 when there is none.
    CloudError(CloudErrorCode code, const std::string& message, int store_code = 0)
        : std::runtime_error(message), code_(code), store_code_(store_code) {}
    CloudErrorCode code() const { return code_; }
    int store_code() const { return store_code_; }

private:
    CloudErrorCode code_;
    int store_code_;
};

}  // namespace platform::cloud
