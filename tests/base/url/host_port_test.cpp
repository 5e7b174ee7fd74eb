#include <gtest/gtest.h>

#include <string>

#include "base/url/host_port.h"

namespace {

// "-" stands for an absent part.
struct Located {
    std::string host, port;
    bool operator==(const Located&) const = default;
};

void PrintTo(const Located& l, std::ostream* os) {
    *os << '{' << l.host << "|" << l.port << '}';
}

Located Locate(const char* text, int length, int keepBrackets) {
    const char* host = "?";
    const char* port = "?";
    int hostLength = -1, portLength = -1;
    LocateHostPort(text, length, &host, &hostLength, &port, &portLength, keepBrackets);
    EXPECT_EQ(host == nullptr, hostLength == 0) << text;
    EXPECT_EQ(port == nullptr, portLength == 0) << text;
    return {host ? std::string(host, hostLength) : "-", port ? std::string(port, portLength) : "-"};
}

TEST(LocateHostPort, FindsHostAndPort) {
    const struct {
        const char* text;
        int keep;
        Located expected;
    } cases[] = {
        {"[::1]:80", 1, {"[::1]", "80"}},
        {"[::1]:80", 0, {"::1", "80"}},
        {"[fe80::1]", 0, {"fe80::1", "-"}},
        {"example.com", 0, {"example.com", "-"}},
        {"  example.com:8080", 0, {"example.com", "8080"}},
        {":80", 0, {"-", "80"}},
        {"host:", 0, {"host", "-"}},
        {"[::1", 1, {"-", "-"}},
        {"[]:5", 0, {"-", "5"}},
        {"   ", 0, {"-", "-"}},
        {"a:b:c", 0, {"a", "b:c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Locate(c.text, -1, c.keep), c.expected) << c.text;
}

TEST(LocateHostPort, HonoursTheLength) {
    EXPECT_EQ(Locate("host:8080", 4, 0), (Located{"host", "-"}));
    EXPECT_EQ(Locate("host:8080", 7, 0), (Located{"host", "80"}));
    EXPECT_EQ(Locate("[::1]:80", 4, 0), (Located{"-", "-"}));  // the "]" lies past the length
    EXPECT_EQ(Locate("host", 0, 0), (Located{"-", "-"}));
    EXPECT_EQ(Locate(nullptr, -1, 0), (Located{"-", "-"}));
}

TEST(SplitHostPortInPlace, TerminatesAndTrimsTheParts) {
    char text[] = " my host : 80 ";
    char* host = nullptr;
    char* port = nullptr;
    SplitHostPortInPlace(text, &host, &port, 0);
    EXPECT_STREQ(host, "my host");
    EXPECT_STREQ(port, "80");

    char bracketed[] = "[::1]:443";
    SplitHostPortInPlace(bracketed, &host, &port, 1);
    EXPECT_STREQ(host, "[::1]");
    EXPECT_STREQ(port, "443");

    char bare[] = "example";
    SplitHostPortInPlace(bare, &host, &port, 0);
    EXPECT_STREQ(host, "example");
    EXPECT_EQ(port, nullptr);
}

TEST(SplitHostPortCopy, CopiesCutPartsAndEmptiesAbsentOnes) {
    char host[8] = "x", port[3] = "x";
    SplitHostPortCopy("averylonghost: 12345", host, sizeof host, port, sizeof port, 0);
    EXPECT_STREQ(host, "averylo");
    EXPECT_STREQ(port, "12");
    SplitHostPortCopy("[::1]", host, sizeof host, port, sizeof port, 0);
    EXPECT_STREQ(host, "::1");
    EXPECT_STREQ(port, "");
    SplitHostPortCopy(nullptr, host, sizeof host, port, sizeof port, 0);
    EXPECT_STREQ(host, "");
    EXPECT_STREQ(port, "");
}

}  // namespace
