#pragma once
// The room's notice file: where it lies on the web, and what a file must
// begin with to be shown.
#include <cstddef>
#include <string>

// The most of a notice file that is fetched and shown.
const std::size_t NOTICE_MAX_BYTES = 64 * 1024;

// "<base>/<path>", with "http://" in front unless the base begins with it.
std::string NoticeUrl(const char* base, const char* path);
// Whether the first bytes fetched begin with "<notify>", in any case.
bool IsNoticeStart(const char* data, std::size_t size);
