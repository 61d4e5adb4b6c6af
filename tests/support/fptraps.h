#pragma once
// Turns division by zero and invalid operations (sqrt of a negative, 0/0,
// inf - inf) into SIGFPE for the lifetime of the object, so a test that runs
// numeric code under it dies at the first such operation.

#include <cfenv>

namespace vortan::test {

class FpTraps {
public:
    FpTraps()
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        previous_ = fegetexcept();
        feenableexcept(FE_DIVBYZERO | FE_INVALID);
    }
    ~FpTraps()
    {
        fedisableexcept(FE_ALL_EXCEPT);
        feenableexcept(previous_);
    }
    FpTraps(const FpTraps&) = delete;
    FpTraps& operator=(const FpTraps&) = delete;

private:
    int previous_ = 0;
};

} // namespace vortan::test
