#include "teancheck.h"

#include <gtest/gtest.h>

namespace {

struct EanCase
{
    const char *code;
    bool passes;
    const char *after; // the code after the check
};

} // namespace

TEST(EanCheck, CheckDigitLengthsAndRewriting)
{
    const EanCase cases[] = {
        {"4006381333931", true, "4006381333931"},   // EAN-13
        {"4006381333932", false, "4006381333932"},  // wrong check digit
        {"96385074", true, "96385074"},             // EAN-8
        {"96385075", false, "96385075"},
        {"400-6381 333931", true, "4006381333931"}, // dashes and blanks do not count
        {"036000291452", true, "0036000291452"},    // 12 digits padded to 13
        {"36000291452", true, "0036000291452"},     // 11 digits
        {"036000291453", false, "036000291453"},    // padded but failing: left as it was
        {"A006381333935", true, "A006381333935"},   // a letter counts as 0
        {"400638133393X", false, "400638133393X"},  // the check digit must be a digit
        {"123456789", false, "123456789"},          // other lengths fail
        {"", false, ""},
    };
    for (const EanCase &c : cases) {
        QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(PassesEanCheck(code), c.passes) << c.code;
        EXPECT_EQ(code, QString::fromUtf8(c.after)) << c.code;
    }
}
