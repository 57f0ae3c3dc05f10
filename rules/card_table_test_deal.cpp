// The test-deal file: section Card of test.ini. With Made non-zero a
// recorded deck is replayed, otherwise the deck just shuffled is recorded.
#include "rules/card_table.h"

#include "records/text_fields.h"
#include "support/ini_file.h"
#include "support/log.h"
#include "support/log_backend.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char TEST_SECTION[] = "Card";

// A decimal id, nothing else in the piece.
bool ParseId(const char* text, int total, int* id)
{
    if (!*text)
        return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || *end != 0 || v < 0 || v >= total)
        return false;
    *id = static_cast<int>(v);
    return true;
}

} // namespace

std::string CCardTable::DefaultTestDealFile()
{
    return LogProgramFolder() + "test.ini";
}

std::string CCardTable::TestDealPath() const
{
    return m_testDealFile.empty() ? DefaultTestDealFile() : m_testDealFile;
}

// The replayed ids lead the deck and the shuffled order fills the rest, so
// a short list still gives a whole deck. A piece that is not an id of the
// deck, or an id given twice, refuses the whole replay: the shuffle stands.
void CCardTable::LoadOrSaveTestDeck(std::vector<int>& permutation)
{
    const std::string path = TestDealPath();
    CIniFile file;
    file.Load(path);
    if (file.GetInt(TEST_SECTION, "Made", 0) == 0)
    {
        std::string total;
        for (int card : permutation)
            total += std::to_string(card) + "|";
        file.SetString(TEST_SECTION, "Total", total);
        if (!file.Save(path))
            LogWrite("test deal: cannot write %s", path.c_str());
        return;
    }

    std::string text = file.GetString(TEST_SECTION, "Total", "");
    if (text.size() > TEST_DECK_TEXT_MAX)
        text.resize(TEST_DECK_TEXT_MAX);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    std::vector<char*> fields(TEST_DECK_FIELDS_MAX);
    char* rest = nullptr;
    int n = SplitFields(buffer.data(), fields.data(), TEST_DECK_FIELDS_MAX, &rest);
    // The separator after the last id leaves one empty piece: the end.
    if (n > 0 && *fields[static_cast<size_t>(n - 1)] == 0)
        --n;
    const int total = static_cast<int>(permutation.size());
    n = std::min(n, total);

    std::vector<int> replay;
    std::vector<char> used(static_cast<size_t>(total), 0);
    for (int i = 0; i < n; ++i)
    {
        int id = 0;
        if (!ParseId(fields[static_cast<size_t>(i)], total, &id) || used[static_cast<size_t>(id)])
        {
            LogWrite("test deal: piece %d of Total is not a fresh card id; deal not replayed", i + 1);
            return;
        }
        used[static_cast<size_t>(id)] = 1;
        replay.push_back(id);
    }
    for (int card : permutation)
        if (card >= 0 && card < total && !used[static_cast<size_t>(card)])
            replay.push_back(card);
    permutation.swap(replay);
}

int CCardTable::LoadOrSaveTestValue(const char* key, int* value)
{
    if (!key || !value)
        return 0;
    const std::string path = TestDealPath();
    CIniFile file;
    file.Load(path);
    if (file.GetInt(TEST_SECTION, "Made", 0) != 0)
    {
        *value = file.GetInt(TEST_SECTION, key, 0);
        return *value;
    }
    file.SetInt(TEST_SECTION, key, *value);
    if (!file.Save(path))
        LogWrite("test deal: cannot write %s", path.c_str());
    return *value;
}
