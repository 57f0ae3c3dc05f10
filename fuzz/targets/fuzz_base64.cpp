// Base64 as the web exchanges read it: any text decodes or is refused
// cleanly, and what the coder writes reads back as the bytes it came from.
#include "fuzz/targets/fuzz_bytes.h"
#include "support/base64_coder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    CBase64Coder coder;
    std::string bytes;
    if (!coder.Decode(input, bytes))
        FUZZ_CHECK(bytes.empty());
    std::string fromText;
    coder.DecodeText(input.c_str(), fromText);

    std::string back;
    FUZZ_CHECK(coder.Decode(coder.Encode(input), back) && back == input);
    back.clear();
    FUZZ_CHECK(coder.DecodeText(coder.EncodeText(input).c_str(), back) && back == input);
    return 0;
}
