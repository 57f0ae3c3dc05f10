#pragma once
// CHttpPoster: one HTTP POST of a form body, answering the reply's body.
#include <string>

class CHttpPoster
{
public:
    CHttpPoster();
    ~CHttpPoster();

    // The form body; empty unless set (the request then carries one 0 byte).
    void SetBody(const std::string& body);

    // The reply body with a CR LF after each of its lines, whatever the
    // status (a redirect's own body: redirects are not followed). Empty for
    // every failure: a bad URL, no connection, a time-out or a reply beyond
    // MAX_REPLY bytes.
    std::string Post(const char* url);

    static constexpr unsigned CONNECT_TIMEOUT_MS = 10000;
    static constexpr unsigned RECEIVE_TIMEOUT_MS = 30000;
    static constexpr size_t MAX_REPLY = 1 << 20;

private:
    std::string m_body;
};
