#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/url/url_parse.h"

namespace {

struct ParsedUrl {
    int result = 0;
    std::string scheme, host, directory, path, fileName, fragment, user, password;
    uint16_t port = 0;
    int32_t hasUser = -1;
};

ParsedUrl Parse(const char* url) {
    char scheme[kUrlSchemeSize] = "x", host[kUrlHostSize] = "x", user[kUrlUserSize] = "x",
         password[kUrlPasswordSize] = "x";
    char directory[kUrlPathSize] = "x", path[kUrlPathSize] = "x", fileName[kUrlPathSize] = "x",
         fragment[kUrlPathSize] = "x";
    ParsedUrl r;
    r.result = ParseUrl(url, scheme, host, &r.port, directory, path, fileName, fragment, &r.hasUser,
                        user, password);
    r.scheme = scheme, r.host = host, r.directory = directory, r.path = path;
    r.fileName = fileName, r.fragment = fragment, r.user = user, r.password = password;
    return r;
}

TEST(ParseUrl, TakesEveryPartOfAFullUrl) {
    const ParsedUrl r = Parse("  HTTP://joe:secret@Example.com:8080/dir/file.html?a=1#frag ");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.scheme, "http://");
    EXPECT_EQ(r.hasUser, 1);
    EXPECT_EQ(r.user, "joe");
    EXPECT_EQ(r.password, "secret");
    EXPECT_EQ(r.host, "Example.com");
    EXPECT_EQ(r.port, 8080);
    EXPECT_EQ(r.path, "/dir/file.html?a=1");
    EXPECT_EQ(r.directory, "/dir/");
    EXPECT_EQ(r.fileName, "file.html?a=1");
    EXPECT_EQ(r.fragment, "frag");
}

TEST(ParseUrl, BareHostIsHttpOnPort80WithRootPath) {
    const ParsedUrl r = Parse("example.com");
    EXPECT_EQ(r.scheme, "http://");
    EXPECT_EQ(r.host, "example.com");
    EXPECT_EQ(r.port, 80);
    EXPECT_EQ(r.path, "/");
    EXPECT_EQ(r.directory, "");
    EXPECT_EQ(r.fileName, "");
    EXPECT_EQ(r.fragment, "");
    EXPECT_EQ(r.hasUser, 0);
    EXPECT_EQ(r.user, "");
    EXPECT_EQ(r.password, "");
}

TEST(ParseUrl, PortDefaultsByScheme) {
    const struct {
        const char* url;
        const char* scheme;
        uint16_t port;
    } cases[] = {
        {"HTTPS://bank.example", "https://", 443},
        {"ftp://files.example/a", "ftp://", 21},
        {"Ssh://shell.example", "ssh://", 22},
        {"rtsp://cam.example", "rtsp://", 1080},
        {"http://h:0/", "http://", 80},
        {"http://h:abc/", "http://", 80},
        {"http://h:65617/", "http://", 81},  // taken to 16 bits
    };
    for (const auto& c : cases) {
        const ParsedUrl r = Parse(c.url);
        EXPECT_EQ(r.scheme, c.scheme) << c.url;
        EXPECT_EQ(r.port, c.port) << c.url;
    }
}

TEST(ParseUrl, Ipv6LiteralLosesItsBrackets) {
    const ParsedUrl r = Parse("http://[2001:db8::1]:8443/x");
    EXPECT_EQ(r.host, "2001:db8::1");
    EXPECT_EQ(r.port, 8443);
    EXPECT_EQ(r.path, "/x");
    EXPECT_EQ(r.directory, "/");
    EXPECT_EQ(r.fileName, "x");
}

TEST(ParseUrl, AnAtInThePathEndsTheUserInformation) {
    const ParsedUrl r = Parse("http://host/mail@box");
    EXPECT_EQ(r.hasUser, 1);
    EXPECT_EQ(r.user, "host/mail");
    EXPECT_EQ(r.password, "");
    EXPECT_EQ(r.host, "box");
    EXPECT_EQ(r.path, "/");
}

TEST(ParseUrl, ColonFirstInUserIsNoPasswordSeparator) {
    const ParsedUrl r = Parse("ftp://:pw@host");
    EXPECT_EQ(r.user, ":pw");
    EXPECT_EQ(r.password, "");
}

TEST(ParseUrl, OutputsAreCutToTheirBuffers) {
    const std::string longHost(400, 'h');
    const ParsedUrl r = Parse(("http://" + longHost + "/p").c_str());
    EXPECT_EQ(r.host, std::string(kUrlHostSize - 1, 'h'));
    const ParsedUrl s = Parse((std::string(40, 'a') + "://h").c_str());
    EXPECT_EQ(s.scheme, std::string(kUrlSchemeSize - 1, 'a'));
    EXPECT_EQ(s.port, 1080);
}

TEST(ParseUrl, NullUrlFailsAndOptionalOutputsMayBeOmitted) {
    char scheme[kUrlSchemeSize], path[kUrlPathSize], user[kUrlUserSize], password[kUrlPasswordSize];
    uint16_t port = 0;
    int32_t hasUser = 0;
    EXPECT_EQ(ParseUrl(nullptr, scheme, nullptr, &port, nullptr, path, nullptr, nullptr, &hasUser,
                       user, password),
              -1);
    EXPECT_EQ(ParseUrl("https://u@h/a/b#f", scheme, nullptr, &port, nullptr, path, nullptr, nullptr,
                       &hasUser, user, password),
              0);
    EXPECT_STREQ(path, "/a/b");
    EXPECT_EQ(port, 443);
    EXPECT_STREQ(user, "u");
}

TEST(UrlScheme, GivesTheLowerCaseSchemeOrHttp) {
    char scheme[kUrlSchemeSize];
    EXPECT_EQ(UrlScheme(" FTP://x", scheme), 0);
    EXPECT_STREQ(scheme, "ftp://");
    EXPECT_EQ(UrlScheme("x/y", scheme), 0);
    EXPECT_STREQ(scheme, "http://");
    EXPECT_EQ(UrlScheme(nullptr, scheme), -1);
}

TEST(IsWebUrl, KnowsFtpHttpAndHttpsInAnyCase) {
    EXPECT_EQ(IsWebUrl("  FTP://files"), 1);
    EXPECT_EQ(IsWebUrl("Https://x"), 1);
    EXPECT_EQ(IsWebUrl("http://"), 1);
    EXPECT_EQ(IsWebUrl("file:///c:/x"), 0);
    EXPECT_EQ(IsWebUrl("http:/x"), 0);
    EXPECT_EQ(IsWebUrl(nullptr), 0);
}

}  // namespace
