// The whole program as a player meets it: the local hall starts the client
// against the local server, whose automatic players sit in the other three
// chairs; the test plays two whole games of several rounds through the
// client's windows only, by clicks where the buttons and cards are drawn,
// reading its own hand from the screen, checks what the table draws after
// each round and the result dialog after each game against the server's own
// record of its settlement, watches the clock and the points counter at
// the turns the server records, and leaves by the operation pane's exit
// button, after which the client, the hall and the server all end.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "game/app/game_set_dlg_ids.h"
#include "game/views/operate_view_ids.h"
#include "game/views/result_dlg_ids.h"
#include "game/views/table_view_ids.h"
#include "tests/common/win/whole_program.h"

namespace
{
// The card library's full faces: the own hand and the played cards.
const int kFirstFace = 28600;
const int kLastFace = 28653;
// Deadlines against hanging only; a busy machine is much slower than these
// are tight.
const DWORD kStartMs = 120000;
const DWORD kRoundMs = 600000;
const DWORD kStepMs = 30000;
const DWORD kShownMs = 60000;
// The hall seats the player in chair 0.
const int kOwnChair = 0;
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kSkinKey = RGB(255, 0, 255);
const COLORREF kClockKey = RGB(0, 255, 0);
const int kClockDigitsId = 160;
const int kSeats = 4;
const int kBottomSeat = 3;

// A seat is a place on the screen: 0 left, 1 top, 2 right, 3 bottom (the own chair).
int ChairOfSeat(int seat)
{
    return (kOwnChair + seat + 1) % kSeats;
}

int SeatOfChair(int chair)
{
    return (chair - kOwnChair + kSeats - 1) % kSeats;
}

// One line of the server's record: a round as the server settled it.
struct SettledRound
{
    bool over = false;
    int base = 0;
    int won[kSeats] = {};
    int team[kSeats] = {};
    int transfer[kSeats] = {};
    int deltas[kSeats] = {};
    std::string names[kSeats];   // the automatic players' names as sent; empty for a person
};

struct ServerRecord
{
    std::vector<SettledRound> rounds;
    std::vector<int> leftChairs;
    // The turn: how many turn lines came, and while the last line of play
    // is one, the chair on turn, whether it leads a new trick and the points
    // the trick holds.
    int turns = 0;
    bool onTurn = false;
    int turnChair = -1;
    bool turnLead = false;
    int turnPoints = 0;
    bool ended = false;   // the server ended itself
};

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        parts.push_back(part);
    return parts;
}

ServerRecord ReadServerRecord(const std::string& path)
{
    ServerRecord record;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
    {
        const std::vector<std::string> words = Split(line, ' ');
        if (words.empty())
            continue;
        SettledRound round;
        int chair = -1;
        for (const std::string& word : words)
        {
            const size_t eq = word.find('=');
            if (eq == std::string::npos)
                continue;
            const std::string key = word.substr(0, eq);
            const std::vector<std::string> values = Split(word.substr(eq + 1), ',');
            if (values.empty())
                continue;
            if (key == "over")
                round.over = values[0] == "1";
            else if (key == "base")
                round.base = std::atoi(values[0].c_str());
            else if (key == "chair")
                chair = std::atoi(values[0].c_str());
            else if (key == "points")
                record.turnPoints = std::atoi(values[0].c_str());
            else if (key == "lead")
                record.turnLead = values[0] == "1";
            for (int c = 0; c < kSeats && c < static_cast<int>(values.size()); ++c)
            {
                if (key == "won")
                    round.won[c] = std::atoi(values[c].c_str());
                else if (key == "team")
                    round.team[c] = std::atoi(values[c].c_str());
                else if (key == "transfer")
                    round.transfer[c] = std::atoi(values[c].c_str());
                else if (key == "deltas")
                    round.deltas[c] = std::atoi(values[c].c_str());
                else if (key == "names")
                    round.names[c] = values[c] == "-" ? "" : FromHex(values[c]);
            }
        }
        if (words[0] == "round")
            record.rounds.push_back(round);
        else if (words[0] == "left")
            record.leftChairs.push_back(chair);
        else if (words[0] == "turn")
        {
            ++record.turns;
            record.turnChair = chair;
        }
        else if (words[0] == "end")
            record.ended = true;
        record.onTurn = words[0] == "turn";
    }
    return record;
}

// The plates' fonts as the table makes them.
HFONT PlateFont(int seat, int height, int weight)
{
    LOGFONTA lf = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfHeight = height;
    lf.lfWidth = 0;
    lf.lfWeight = weight;
    lf.lfOrientation = 0;
    if (seat == 0 || seat == 2)
    {
        lf.lfEscapement = seat == 0 ? 2700 : 900;
        lf.lfClipPrecision = CLIP_LH_ANGLES;
    }
    return ::CreateFontIndirectA(&lf);
}

// Where a seat's plate may show its texts: the strip along its edge.
RECT PlateStrip(int seat, int w, int h)
{
    switch (seat)
    {
    case 0:
        return {0, 0, 27, h};
    case 1:
        return {0, 0, w, 27};
    case 2:
        return {w - 24, 0, w, h};
    default:
        return {0, h - 24, w, h};
    }
}

// A digit strip's cell: 0..9 side by side.
RECT DigitCell(const ClientPicture& strip, int digit, int width)
{
    const int cell = strip.width / 10;
    return {cell * digit, 0, cell * digit + width, strip.height};
}

// The score panel's number drawn from (x, y): its digits 12 pixels apart,
// and no further digit after them.
bool PanelShows(const ClientPicture& view, const ClientPicture& strip, int x, int y, int value)
{
    const std::string digits = std::to_string(value);
    for (size_t i = 0; i < digits.size(); ++i)
    {
        const bool last = i + 1 == digits.size();
        if (!ShowsCellAt(view, x + 12 * static_cast<int>(i), y, strip,
                         DigitCell(strip, digits[i] - '0', last ? strip.width / 10 : 12), kSkinKey))
            return false;
    }
    for (int d = 0; d < 10; ++d)
        if (ShowsCellAt(view, x + 12 * static_cast<int>(digits.size()), y, strip, DigitCell(strip, d, 12), kSkinKey))
            return false;
    return true;
}

// A digit of the clock as its pixels: the first one, then the rest.
struct ClockGlyph
{
    std::vector<std::pair<POINT, COLORREF>> pixels;
};

std::vector<ClockGlyph> ClockGlyphs(const ClientPicture& digits)
{
    std::vector<ClockGlyph> glyphs(10);
    const int cell = 13;
    for (int d = 0; d < 10 && cell * (d + 1) <= digits.width; ++d)
        for (int y = 0; y < digits.height; ++y)
            for (int x = 0; x < cell; ++x)
            {
                const COLORREF c = digits.At(cell * d + x, y);
                if (c != kClockKey)
                    glyphs[d].pixels.push_back({{x, y}, c});
            }
    return glyphs;
}

bool ShowsGlyphAt(const ClientPicture& view, int x, int y, const ClockGlyph& glyph)
{
    for (const auto& p : glyph.pixels)
    {
        const int px = x + p.first.x;
        const int py = y + p.first.y;
        if (px >= view.width || py >= view.height || view.At(px, py) != p.second)
            return false;
    }
    return !glyph.pixels.empty();
}

// The corners where the clock's two digits show, 14 pixels apart.
std::vector<POINT> ClocksShown(const ClientPicture& view, const std::vector<ClockGlyph>& glyphs)
{
    std::vector<POINT> corners;
    for (int y = 0; y + 23 <= view.height; ++y)
        for (int x = 0; x + 27 <= view.width; ++x)
        {
            auto digitAt = [&](int at) {
                for (const ClockGlyph& g : glyphs)
                    if (ShowsGlyphAt(view, at, y, g))
                        return true;
                return false;
            };
            if (digitAt(x) && digitAt(x + 14))
                corners.push_back({x, y});
        }
    return corners;
}

// Where a seat's clock shows its digits: beside the seat's plate, the top
// seat's lower while the partner's hand lies open at the top.
std::vector<POINT> ClockPlaces(int seat, int w, int h)
{
    const int margin = ::GetSystemMetrics(SM_CYSCREEN) < 601 ? 10 : 20;
    switch (seat)
    {
    case 0:
        return {{102, h / 2 - margin - 12}};
    case 1:
        return {{w / 2 - 15, 116}, {w / 2 - 15, 144}};
    case 2:
        return {{w - 132, h / 2 - margin - 12}};
    default:
        return {{w / 2 - 177, h - 180}};
    }
}

// The clock shows at one of the seat's places and nowhere else; else what shows.
std::string ClockDiffers(const ClientPicture& view, const std::vector<ClockGlyph>& glyphs, int seat)
{
    const std::vector<POINT> clocks = ClocksShown(view, glyphs);
    const std::vector<POINT> places = ClockPlaces(seat, view.width, view.height);
    if (clocks.size() == 1 && std::any_of(places.begin(), places.end(), [&](const POINT& p) {
            return p.x == clocks[0].x && p.y == clocks[0].y;
        }))
        return "";
    std::string shown = "seat " + std::to_string(seat) + "'s turn shows clocks at:";
    for (const POINT& p : clocks)
        shown += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return shown + "; ";
}

ClientPicture Crop(const ClientPicture& picture, const RECT& r)
{
    ClientPicture part;
    if (r.left < 0 || r.top < 0 || r.right > picture.width || r.bottom > picture.height || r.left >= r.right ||
        r.top >= r.bottom)
        return part;
    part.width = r.right - r.left;
    part.height = r.bottom - r.top;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            part.pixels.push_back(picture.At(x, y));
    return part;
}

// The points counter's place at the table's top right.
RECT CounterPlace(int w)
{
    return {w - 72, 2, w, 30};
}

// The counter's place as the table draws points in play over the place
// shown empty: the hundreds when not 0, the tens when not 0 or after
// hundreds, then the units, each a cell of the digit strip; nothing for 0.
ClientPicture CounterPicture(const ClientPicture& empty, const ClientPicture& digits, int points)
{
    ClientPicture shown = empty;
    if (points <= 0)
        return shown;
    const int cell = 18;
    const int place[3] = {points / 100, (points % 100) / 10, points % 10};
    const bool drawn[3] = {place[0] != 0, place[1] != 0 || points >= 100, true};
    for (int i = 0; i < 3; ++i)
    {
        if (!drawn[i])
            continue;
        for (int y = 0; y < shown.height && y < digits.height; ++y)
            for (int x = 0; x < cell && cell * i + x < shown.width; ++x)
            {
                const int from = cell * place[i] + x;
                if (from >= digits.width)
                    continue;
                const COLORREF c = digits.At(from, y);
                if (c != kSkinKey)
                    shown.pixels[static_cast<size_t>(y) * shown.width + cell * i + x] = c;
            }
    }
    return shown;
}

// The result dialog's rows: 39 pixels apart from 99, each chair's name,
// team transfer and score delta centred on their columns.
const int kResultFirstRow = 99;
const int kResultRowStep = 39;
const int kResultColumns[3] = {85, 232, 370};

// The result dialog as it paints the texts of its rows over its background.
bool ResultPicture(HBITMAP background, HFONT font, const std::string texts[kSeats][3], ClientPicture* out)
{
    BITMAP info = {};
    if (!background || !::GetObjectA(background, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    HDC dc = ::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP canvas = ::CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!canvas)
    {
        ::DeleteDC(dc);
        return false;
    }
    HGDIOBJ oldCanvas = ::SelectObject(dc, canvas);
    HDC source = ::CreateCompatibleDC(nullptr);
    HGDIOBJ oldSource = ::SelectObject(source, background);
    ::BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    ::SelectObject(source, oldSource);
    ::DeleteDC(source);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kWhite);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    for (int row = 0; row < kSeats; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const std::string& text = texts[row][column];
            SIZE size = {};
            ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
            ::TextOutA(dc, kResultColumns[column] - size.cx / 2, kResultFirstRow + kResultRowStep * row, text.c_str(),
                       static_cast<int>(text.size()));
        }
    ::GdiFlush();
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldCanvas);
    ::DeleteDC(dc);
    const bool ok = PictureOfBitmap(canvas, out);
    ::DeleteObject(canvas);
    return ok;
}

// Distinct colours of a picture, up to a few.
size_t ColoursIn(const ClientPicture& picture)
{
    std::vector<COLORREF> seen;
    for (COLORREF c : picture.pixels)
        if (std::find(seen.begin(), seen.end(), c) == seen.end())
        {
            seen.push_back(c);
            if (seen.size() > 16)
                break;
        }
    return seen.size();
}

bool SamePicture(const ClientPicture& a, const ClientPicture& b)
{
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// The /proc stat file of the Linux process that runs the client under Wine:
// the one whose command line is a launch record naming this server's port.
std::string LinuxStatFileOfClient(const std::string& port)
{
    const std::string named = "|Vorn|" + port + "|";
    WIN32_FIND_DATAA entry;
    HANDLE find = ::FindFirstFileA("Z:\\proc\\*", &entry);
    if (find == INVALID_HANDLE_VALUE)
        return "";
    std::string found;
    do
    {
        const std::string name = entry.cFileName;
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        if (ReadWhole("Z:\\proc\\" + name + "\\cmdline").find(named) != std::string::npos)
            found = "Z:\\proc\\" + name + "\\stat";
    } while (found.empty() && ::FindNextFileA(find, &entry));
    ::FindClose(find);
    return found;
}

// User and system time of a Linux process in milliseconds (the stat file's
// fields 14 and 15, in ticks of 1/100 s), or -1.
double LinuxProcessMs(const std::string& statFile)
{
    const std::string stat = ReadWhole(statFile);
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    const std::vector<std::string> fields = Split(stat.substr(close + 2), ' ');
    // fields[0] is the stat file's field 3.
    if (fields.size() < 13)
        return -1;
    return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) * 10.0;
}

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct ResultSearch
{
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK FindResult(HWND top, LPARAM param)
{
    ResultSearch* search = reinterpret_cast<ResultSearch*>(param);
    if (ProcessOf(top) == search->process && ::IsWindowVisible(top) && ::GetDlgItem(top, IDC_RESULT_CLOSE))
    {
        search->found = top;
        return FALSE;
    }
    return TRUE;
}

class WholeGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_shots = Env("VORN_WHOLE_SCREENSHOTS");
        m_recordFile = Env("VORN_WHOLE_ROUNDS");
        ASSERT_FALSE(m_recordFile.empty()) << "run through with-whole-game";
        const std::string hall = Env("VORN_WHOLE_HALL");
        const std::string ini = Env("VORN_WHOLE_HALL_INI");
        ASSERT_FALSE(hall.empty() || ini.empty()) << "run through with-whole-game";
        m_sinceStart = Stopwatch();
        m_hall = StartProgram("\"" + hall + "\" \"" + ini + "\"");
        ASSERT_NE(m_hall, nullptr);
    }
    // A failed case leaves nothing running behind it.
    void TearDown() override
    {
        for (int seat = 0; seat < kSeats; ++seat)
        {
            ::DeleteObject(m_plainFonts[seat]);
            ::DeleteObject(m_boldFonts[seat]);
        }
        ::DeleteObject(m_resultFont);
        ::DeleteObject(m_resultBack);
        for (HANDLE process : {m_client, m_hall})
        {
            if (!process)
                continue;
            if (!HasEnded(process, 0))
                ::TerminateProcess(process, 1);
            ::CloseHandle(process);
        }
    }

    HWND Control(int id) { return FindControl(m_main, id); }
    HWND ResultDialog()
    {
        ResultSearch search{m_process};
        ::EnumWindows(FindResult, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    void Shot(const char* name)
    {
        ClientPicture picture;
        if (!m_shots.empty() && CaptureClient(m_main, &picture))
            SavePicture(picture, m_shots + "\\" + name + ".bmp");
    }
    // The own hand as the screen shows it, left to right.
    std::vector<CardOnScreen> OwnHand()
    {
        ClientPicture picture;
        if (!CaptureClient(m_view, &picture))
            return {};
        // The own hand's row lies 134 to 24 pixels above the view's bottom.
        return FindCards(picture, picture.height - 134, picture.height - 24, kFirstFace, kLastFace);
    }
    // The own turn: a pass while following, the rightmost card while leading.
    void MoveOnce()
    {
        HWND pass = Control(IDC_TV_PASS);
        HWND thrower = Control(IDC_TV_THROW);
        if (m_clocksChecked < 5)
            ExpectClockAtOwnSeat();
        ExpectCounterAtOwnTurn();
        if (!m_clockRanOut)
        {
            LetClockRunOut();
            return;
        }
        if (IsShownAndEnabled(pass))
        {
            ClickButton(pass);
            WaitUntil([&] { return !IsShown(pass); }, kStepMs);
            return;
        }
        const std::vector<CardOnScreen> hand = OwnHand();
        if (hand.empty())
            return;
        const CardOnScreen& card = hand.back();
        ClickAt(m_view, card.left + 30, card.top + 40);
        // A card that cannot lead leaves the button disabled: the clock or the
        // round's end moves on without this throw.
        if (!WaitUntil([&] { return IsShownAndEnabled(thrower) || !IsShown(thrower) || RoundSettled(); }, kStepMs) ||
            !IsShownAndEnabled(thrower))
            return;
        ClickButton(thrower);
        if (WaitUntil([&] { return !IsShown(thrower); }, kStepMs))
            ++m_throws;
        if (m_throws == 1)
            Shot("mid-round");
    }
    // Opens Settings by its button and closes it by OK.
    HWND OpenSettings()
    {
        ClickButton(Control(IDC_OPERATE_SETTINGS));
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindWindowWithControls(m_process, IDC_SET_SILENCE, IDOK)) && ::IsWindowVisible(dialog); },
                  kStepMs);
        return dialog;
    }
    // The milliseconds from the click on Settings' OK to the table drawn
    // again where the dialog lay (the dialog's picture gone from there), or
    // -1; for the benchmark only.
    double SettingsRepaintMs()
    {
        HWND dialog = OpenSettings();
        RECT place = {};
        ClientPicture shown;
        if (!dialog || !::GetWindowRect(dialog, &place) || !CaptureClient(m_view, &shown))
            return -1;
        ::MapWindowPoints(nullptr, m_view, reinterpret_cast<POINT*>(&place), 2);
        const Stopwatch watch;
        ClickButton(::GetDlgItem(dialog, IDOK));
        while (watch.Ms() < kStepMs)
        {
            ClientPicture now;
            if (CaptureClient(m_view, &now) && ShareSameIn(shown, now, place) < 0.5)
                return watch.Ms();
            ::Sleep(5);
        }
        return -1;
    }
    // Once: the own turn left alone until its clock runs out. Automatic play
    // then leads with one card, or passes while following.
    void LetClockRunOut()
    {
        m_clockRanOut = true;
        HWND thrower = Control(IDC_TV_THROW);
        const bool following = IsShownAndEnabled(Control(IDC_TV_PASS));
        const size_t held = OwnHand().size();
        ASSERT_GT(held, 0u);
        ASSERT_TRUE(WaitUntil([&] { return !IsShown(thrower); }, kRoundMs)) << "the own clock never ran out";
        size_t now = 0;
        const size_t expected = following ? held : held - 1;
        WaitUntil([&] { return (now = OwnHand().size()) == expected; }, kStepMs);
        EXPECT_EQ(expected, now) << (following ? "a pass" : "a lead of one card") << " when the clock ran out";
    }
    // Plays the rounds of one game until the server settles the one that
    // ends it and the result dialog shows; each settled round must show on
    // the table. False when the game never ended.
    bool PlayGame()
    {
        HWND thrower = Control(IDC_TV_THROW);
        return WaitUntil(
            [&] {
                const ServerRecord record = Record();
                if (record.rounds.size() > m_rounds.size())
                {
                    const SettledRound& round = record.rounds[m_rounds.size()];
                    ExpectRoundShown(round, !round.over);
                    if (round.over)
                        return WaitUntil([&] { return ResultDialog() != nullptr; }, kShownMs);
                    return false;
                }
                WatchOtherSeats();
                if (IsShown(thrower))
                    MoveOnce();
                return false;
            },
            kRoundMs * 4);
    }
    // While an automatic player is on turn (its first move of a round after
    // the opening is slow) the clock runs at its seat's place and nowhere
    // else, and the points counter shows what the trick holds: once for each
    // of the three seats, from a picture taken while the server's record
    // names the same turn before and after it.
    void WatchOtherSeats()
    {
        const ServerRecord before = Record();
        if (!before.onTurn || before.turnChair < 0 || before.turnChair >= kSeats)
            return;
        const int seat = SeatOfChair(before.turnChair);
        if (seat == kBottomSeat || m_seatsWatched[seat])
            return;
        ClientPicture view;
        if (!CaptureClient(m_view, &view) || Record().turns != before.turns)
            return;
        const std::string differs = ClockDiffers(view, m_clockGlyphs, seat) + CounterDiffers(view, before.turnPoints);
        m_seatsWatched[seat] = differs.empty();
        if (m_seatMisses[seat].empty() || differs.size() < m_seatMisses[seat].size())
            m_seatMisses[seat] = differs;
    }
    // What the points counter's place shows that differs from the points in play.
    std::string CounterDiffers(const ClientPicture& view, int points)
    {
        const ClientPicture expected = CounterPicture(m_counterEmpty, m_counterDigits, points);
        if (expected.pixels.empty())
            return "no picture of the counter's place without points; ";
        if (SamePicture(Crop(view, CounterPlace(view.width)), expected))
            return "";
        return "the points counter does not show " + std::to_string(points) + "; ";
    }
    // The counter's place with no points in play, while the table waits for
    // the first game and has been still for a while.
    void TakeEmptyCounter()
    {
        ClientPicture first;
        ClientPicture second;
        const bool still = WaitUntil(
            [&] {
                first = second;
                return CaptureClient(m_view, &second) && !first.pixels.empty() &&
                       SamePicture(Crop(first, CounterPlace(first.width)), Crop(second, CounterPlace(second.width)));
            },
            kStepMs);
        ASSERT_TRUE(still) << "the table never kept still";
        m_counterEmpty = Crop(second, CounterPlace(second.width));
        ASSERT_FALSE(m_counterEmpty.pixels.empty());
    }
    // At the own turn the counter shows the points the trick holds; when
    // the own player leads a new trick nothing was thrown since the last
    // trick was taken, and no counter shows.
    void ExpectCounterAtOwnTurn()
    {
        std::string differs = "the server's record names no own turn";
        ServerRecord record;
        const bool shown = WaitUntil(
            [&] {
                record = Record();
                ClientPicture view;
                return record.onTurn && record.turnChair == kOwnChair && CaptureClient(m_view, &view) &&
                       (differs = CounterDiffers(view, record.turnPoints)).empty();
            },
            kShownMs);
        EXPECT_TRUE(shown) << "at the own turn " << differs;
        m_ownLeadsChecked += shown && record.turnLead && record.turnPoints == 0 ? 1 : 0;
    }
    // What the result dialog's rows show that differs from the game's last
    // round as the server settled it (each chair's name, team transfer and
    // score delta), in pixels; 0 when nothing.
    long ResultDiffers(HWND dialog, const SettledRound& round, std::string* how)
    {
        std::string texts[kSeats][3];
        for (int chair = 0; chair < kSeats; ++chair)
        {
            texts[chair][0] = chair == kOwnChair ? Env("VORN_WHOLE_USER_NAME") : round.names[chair];
            texts[chair][1] = std::to_string(round.transfer[chair]) + "分";
            texts[chair][2] = std::to_string(round.deltas[chair]) + "分";
        }
        ClientPicture expected;
        ClientPicture shown;
        if (!ResultPicture(m_resultBack, m_resultFont, texts, &expected) || !CaptureClient(dialog, &shown) ||
            shown.width != expected.width || shown.height != expected.height)
        {
            *how = "no picture of the dialog in the size of its background";
            return -1;
        }
        long total = 0;
        how->clear();
        for (int row = 0; row < kSeats; ++row)
        {
            // The row's band: its texts and a little around them.
            const int top = kResultFirstRow + kResultRowStep * row - 2;
            long differ = 0;
            for (int y = top; y < top + 20 && y < shown.height; ++y)
                for (int x = 0; x < shown.width; ++x)
                    differ += expected.At(x, y) != kSkinKey && expected.At(x, y) != shown.At(x, y) ? 1 : 0;
            if (differ)
                *how += "row " + std::to_string(row) + " (transfer " + std::to_string(round.transfer[row]) +
                        ", delta " + std::to_string(round.deltas[row]) + "): " + std::to_string(differ) +
                        " pixels differ; ";
            total += differ;
        }
        return total;
    }
    // At the game's end the result dialog shows the server's settlement.
    void ExpectResultShown(HWND dialog, const SettledRound& round)
    {
        std::string closest;
        long fewest = -1;
        const bool shown = WaitUntil(
            [&] {
                std::string how;
                const long differ = ResultDiffers(dialog, round, &how);
                if (differ >= 0 && (fewest < 0 || differ < fewest))
                {
                    fewest = differ;
                    closest = how;
                }
                else if (fewest < 0)
                    closest = how;
                return differ == 0;
            },
            kShownMs);
        EXPECT_TRUE(shown) << "the result dialog, at best: " << closest;
    }
    // The milliseconds from the first own card on the screen to the last
    // one; -1 when no card showed. A picture of the deal is taken at its
    // first card when shoot is set.
    double DealMs(bool shoot)
    {
        size_t count = 0;
        Stopwatch sinceFirst;
        double last = -1;
        Stopwatch sinceChange;
        while (sinceChange.Ms() < (count ? 2000 : kStepMs))
        {
            const size_t now = OwnHand().size();
            if (now > count)
            {
                if (count == 0 && shoot)
                    Shot("deal");
                if (count == 0)
                    sinceFirst = Stopwatch();
                count = now;
                last = sinceFirst.Ms();
                sinceChange = Stopwatch();
            }
            ::Sleep(10);
        }
        return last;
    }
    // The client's processor time while it sits at the table for 10 s, from
    // its Linux process: Wine keeps no times of another process.
    double IdleCpuMs()
    {
        const std::string stat = LinuxStatFileOfClient(Env("VORN_SERVER_PORT"));
        if (stat.empty())
            return -1;
        const double before = LinuxProcessMs(stat);
        ::Sleep(10000);
        const double after = LinuxProcessMs(stat);
        return before < 0 || after < 0 ? -1 : after - before;
    }

    // The shown direction button, clicked: the other one shows, with an icon
    // of its own.
    void ToggleSortOrder()
    {
        HWND ascending = Control(IDC_TV_SORT_ASCENDING);
        HWND descending = Control(IDC_TV_SORT_DESCENDING);
        HWND from = IsShown(ascending) ? ascending : descending;
        HWND to = from == ascending ? descending : ascending;
        ClientPicture before;
        ASSERT_TRUE(CaptureClient(from, &before));
        ClickButton(from);
        ASSERT_TRUE(WaitUntil([&] { return IsShown(to) && !IsShown(from); }, kStepMs));
        m_descending = to == descending;
        // Both lie in one place: the other icon shows once the button is drawn.
        ClientPicture after;
        EXPECT_TRUE(WaitUntil([&] { return CaptureClient(to, &after) && ColoursIn(after) > 2 && !SamePicture(before, after); },
                              kStepMs))
            << "both direction buttons look alike";
    }
    // The five selection buttons and the shown sort buttons each draw an
    // icon: more than a plain face's colours, and no two alike.
    void ExpectButtonsShowIcons()
    {
        const int ids[] = {IDC_TV_SELECT_SINGLES, IDC_TV_SELECT_PAIRS, IDC_TV_SELECT_TRIPLES, IDC_TV_SELECT_BOMBS,
                           IDC_TV_SELECT_ATOMS, IDC_TV_SORT_ASCENDING, IDC_TV_SORT_DESCENDING, IDC_TV_SORT_COUNT};
        std::vector<ClientPicture> pictures;
        for (int id : ids)
        {
            HWND button = Control(id);
            if ((id == IDC_TV_SORT_ASCENDING || id == IDC_TV_SORT_DESCENDING) && !IsShown(button))
                continue;
            ClientPicture picture;
            ASSERT_TRUE(WaitUntil([&] { return IsShown(button) && CaptureClient(button, &picture); }, kStepMs)) << id;
            EXPECT_GT(ColoursIn(picture), 2u) << "button " << id << " shows no icon";
            for (const ClientPicture& other : pictures)
                EXPECT_FALSE(SamePicture(picture, other)) << "button " << id << " looks like another";
            pictures.push_back(picture);
        }
        EXPECT_EQ(7u, pictures.size());
    }
    // The program's file, as Windows names it.
    std::string ProgramImage()
    {
        HANDLE client = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, m_process);
        char path[MAX_PATH] = {};
        DWORD size = MAX_PATH;
        const bool ok = client && ::QueryFullProcessImageNameA(client, 0, path, &size);
        if (client)
            ::CloseHandle(client);
        return ok ? path : "";
    }
    // The settings file beside the program.
    std::string SettingsFile()
    {
        const std::string file = ProgramImage();
        const size_t dot = file.rfind('.');
        return dot == std::string::npos ? "" : file.substr(0, dot) + ".ini";
    }
    // The pictures the table draws its numbers with: the skin's digit strips
    // and the program's clock digits.
    void LoadDigits()
    {
        const std::string image = ProgramImage();
        const std::string folder = image.substr(0, image.rfind('\\') + 1);
        for (int i = 0; i < 2; ++i)
        {
            const std::string file = folder + "skins\\skin1\\Num" + std::to_string(i + 1) + ".bmp";
            HBITMAP strip = static_cast<HBITMAP>(::LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0,
                                                              LR_LOADFROMFILE | LR_CREATEDIBSECTION));
            ASSERT_TRUE(PictureOfBitmap(strip, &m_panelDigits[i])) << file;
            ::DeleteObject(strip);
        }
        HMODULE program = ::LoadLibraryExA(image.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(program, nullptr) << image;
        HBITMAP clock = static_cast<HBITMAP>(
            ::LoadImageA(program, MAKEINTRESOURCEA(kClockDigitsId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ClientPicture digits;
        const bool loaded = PictureOfBitmap(clock, &digits);
        ::DeleteObject(clock);
        ::FreeLibrary(program);
        ASSERT_TRUE(loaded) << "the clock digits";
        m_clockGlyphs = ClockGlyphs(digits);
        for (int seat = 0; seat < kSeats; ++seat)
        {
            m_plainFonts[seat] = PlateFont(seat, 16, FW_NORMAL);
            m_boldFonts[seat] = PlateFont(seat, 20, FW_BOLD);
        }
        const std::string skin = folder + "skins\\skin1\\";
        HBITMAP gain = static_cast<HBITMAP>(
            ::LoadImageA(nullptr, (skin + "gain.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        const bool counter = PictureOfBitmap(gain, &m_counterDigits);
        ::DeleteObject(gain);
        ASSERT_TRUE(counter) << "the points digits";
        m_resultBack = static_cast<HBITMAP>(::LoadImageA(nullptr, (skin + "resultbk.bmp").c_str(), IMAGE_BITMAP, 0, 0,
                                                         LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        ASSERT_NE(m_resultBack, nullptr) << "the result dialog's background";
        m_resultFont = ::CreateFontA(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_STRING_PRECIS,
                                     CLIP_STROKE_PRECIS, DRAFT_QUALITY, FIXED_PITCH, "宋体");
    }
    // At the own turn the clock runs beside the own plate and nowhere else
    // (it is drawn at its first tick).
    void ExpectClockAtOwnSeat()
    {
        ++m_clocksChecked;
        std::string differs;
        ClientPicture view;
        const bool shown = WaitUntil(
            [&] {
                return CaptureClient(m_view, &view) && (differs = ClockDiffers(view, m_clockGlyphs, kBottomSeat)).empty();
            },
            kStepMs);
        ASSERT_TRUE(shown) << "at the own turn " << differs;
    }
    // What the table draws that differs from the round the server settled:
    // each seat's points won on its plate, the other players' names, the base
    // score and both teams' points on the score panel; empty when nothing.
    std::string RoundDiffers(const SettledRound& round)
    {
        ClientPicture view;
        if (!CaptureClient(m_view, &view))
            return "no picture of the table";
        std::string differs;
        for (int seat = 0; seat < kSeats; ++seat)
        {
            const int chair = ChairOfSeat(seat);
            const RECT strip = PlateStrip(seat, view.width, view.height);
            const int won = round.won[chair];
            if (won != 0 && !ShowsPixelsIn(view, TextPixels(m_boldFonts[seat], std::to_string(won), kYellow), kYellow, strip))
                differs += "seat " + std::to_string(seat) + " does not show " + std::to_string(won) + " points; ";
            const std::string& name = round.names[chair];
            if (seat != kBottomSeat && name.empty())
                differs += "the server names nobody in chair " + std::to_string(chair) + "; ";
            if (seat != kBottomSeat && !name.empty() &&
                !ShowsPixelsIn(view, TextPixels(m_plainFonts[seat], name, kYellow), kYellow, strip) &&
                !ShowsPixelsIn(view, TextPixels(m_plainFonts[seat], name, kWhite), kWhite, strip))
                differs += "seat " + std::to_string(seat) + " does not show its player's name; ";
        }
        const int own = round.team[kOwnChair] + round.team[(kOwnChair + 2) % kSeats];
        const int other = round.team[(kOwnChair + 1) % kSeats] + round.team[(kOwnChair + 3) % kSeats];
        if (!PanelShows(view, m_panelDigits[0], 84, 12, round.base))
            differs += "the panel does not show the base score " + std::to_string(round.base) + "; ";
        if (!PanelShows(view, m_panelDigits[0], 70, 62, own))
            differs += "the panel does not show the own team's " + std::to_string(own) + "; ";
        if (!PanelShows(view, m_panelDigits[1], 70, 85, other))
            differs += "the panel does not show the other team's " + std::to_string(other) + "; ";
        return differs;
    }
    // After each round the server settled: the table shows that settlement
    // (before the next round's reset clears it).
    void ExpectRoundShown(const SettledRound& round, bool shoot)
    {
        std::string closest;
        const bool shown = WaitUntil(
            [&] {
                const std::string differs = RoundDiffers(round);
                if (closest.empty() || differs.size() < closest.size())
                    closest = differs;
                return differs.empty();
            },
            kShownMs);
        EXPECT_TRUE(shown) << "round " << m_rounds.size() << ", at best: " << closest;
        if (shoot && m_rounds.empty())
            Shot("round-result");
        m_rounds.push_back(round);
    }
    ServerRecord Record() { return ReadServerRecord(m_recordFile); }
    bool RoundSettled() { return Record().rounds.size() > m_rounds.size(); }
    Stopwatch m_sinceStart;
    std::string m_recordFile;
    std::vector<SettledRound> m_rounds;
    ClientPicture m_panelDigits[2];
    ClientPicture m_counterDigits;
    ClientPicture m_counterEmpty;
    HBITMAP m_resultBack = nullptr;
    HFONT m_resultFont = nullptr;
    bool m_seatsWatched[kSeats] = {};
    std::string m_seatMisses[kSeats];
    int m_ownLeadsChecked = 0;
    std::vector<ClockGlyph> m_clockGlyphs;
    HFONT m_plainFonts[kSeats] = {};
    HFONT m_boldFonts[kSeats] = {};
    int m_clocksChecked = 0;
    bool m_descending = false;
    bool m_clockRanOut = false;
    std::string m_shots;
    std::string m_settingsFile;
    HANDLE m_hall = nullptr;
    HANDLE m_client = nullptr;
    HWND m_main = nullptr;
    HWND m_view = nullptr;
    DWORD m_process = 0;
    int m_throws = 0;
};
}  // namespace

TEST_F(WholeGame, TwoGamesAgainstThreeAutomaticPlayers)
{
    // The client is the process the hall starts.
    ASSERT_TRUE(WaitUntil([&] { return (m_process = FindChildProcess(::GetProcessId(m_hall), "Vorn.exe")) != 0; }, kStartMs));
    m_client = ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, m_process);
    ASSERT_NE(m_client, nullptr);
    ASSERT_TRUE(WaitUntil(
        [&] { return (m_main = FindWindowWithControls(m_process, IDC_TV_START, IDC_TV_THROW)) != nullptr; },
        kStartMs))
        << "the client's table";
    m_view = ::GetParent(Control(IDC_TV_START));
    LoadDigits();
    const bool drawn = WaitUntil([&] { return IsShown(Control(IDC_TV_START)) && !::GetUpdateRect(m_view, nullptr, FALSE); }, kStartMs);
    AddBenchFigure("client started to table drawn", drawn ? m_sinceStart.Ms() : -1, "ms");
    AddBenchFigure("client's processor time idle at the table for 10 s", IdleCpuMs(), "ms");

    // The main window takes the work area, with or without a window manager.
    RECT work = {};
    RECT window = {};
    ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    const bool covers = WaitUntil(
        [&] {
            return ::GetWindowRect(m_main, &window) && window.right - window.left >= work.right - work.left &&
                   window.bottom - window.top >= work.bottom - work.top;
        },
        kStepMs);
    EXPECT_TRUE(covers) << "window " << window.left << "," << window.top << "-" << window.right << ","
                        << window.bottom << " work area " << work.right << "x" << work.bottom;

    for (int game = 0; game < 2; ++game)
    {
        const size_t roundsBefore = m_rounds.size();
        HWND start = Control(IDC_TV_START);
        ASSERT_TRUE(WaitUntil([&] { return IsShown(start); }, kStartMs)) << "game " << game;
        if (game == 0)
            TakeEmptyCounter();
        if (game == 1)
            Shot("second-game-start");
        // The start button answers the mouse.
        ClickButton(start);
        ASSERT_TRUE(WaitUntil([&] { return !IsShown(start); }, kStepMs)) << "game " << game;
        const double dealMs = DealMs(game == 0);
        ASSERT_GE(dealMs, 0) << "the deal, game " << game;
        if (game == 0)
        {
            AddBenchFigure("the deal", dealMs, "ms");
            AddBenchFigure("table repainted after Settings closed", SettingsRepaintMs(), "ms");
            ExpectButtonsShowIcons();
            // The chosen order outlives Settings' OK.
            ToggleSortOrder();
            m_settingsFile = SettingsFile();
            HWND settings = OpenSettings();
            ASSERT_NE(settings, nullptr);
            ClickButton(::GetDlgItem(settings, IDOK));
            ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(settings) || !::IsWindowVisible(settings); }, kStepMs));
            EXPECT_TRUE(IsShown(Control(m_descending ? IDC_TV_SORT_DESCENDING : IDC_TV_SORT_ASCENDING)))
                << "the sort order after Settings";
        }
        ASSERT_TRUE(PlayGame()) << "game " << game;
        // The road from one round to the next was crossed.
        const size_t rounds = m_rounds.size() - roundsBefore;
        EXPECT_GE(rounds, 2u) << "game " << game;
        std::printf("game %d: %u rounds\n", game, static_cast<unsigned>(rounds));
        HWND result = ResultDialog();
        ASSERT_NE(result, nullptr);
        ExpectResultShown(result, m_rounds.back());
        Shot("result");
        ClickButton(::GetDlgItem(result, IDC_RESULT_CLOSE));
        EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(result); }, kStepMs)) << "game " << game;
    }
    EXPECT_GT(m_throws, 0);
    EXPECT_TRUE(m_clockRanOut);
    EXPECT_GT(m_clocksChecked, 0);
    EXPECT_GT(m_ownLeadsChecked, 0);
    for (int seat = 0; seat < kBottomSeat; ++seat)
        EXPECT_TRUE(m_seatsWatched[seat]) << "seat " << seat << " never showed its player's turn; at best: "
                                          << m_seatMisses[seat];

    // Between games the exit button asks nothing: the client, then the hall,
    // end, and the server has seen the player leave its table.
    ClickButton(Control(IDC_OPERATE_EXIT));
    EXPECT_TRUE(HasEnded(m_client, kStartMs));
    EXPECT_TRUE(HasEnded(m_hall, kStartMs));
    std::vector<int> left;
    EXPECT_TRUE(WaitUntil([&] { return !(left = Record().leftChairs).empty(); }, kStepMs)) << "the server saw no one leave";
    EXPECT_EQ(std::vector<int>{kOwnChair}, left);
    // The last person gone, the server ends itself (the harness checks that it exits).
    EXPECT_TRUE(WaitUntil([&] { return Record().ended; }, kStepMs)) << "the server did not end";
    // The order is saved at exit.
    ASSERT_FALSE(m_settingsFile.empty());
    EXPECT_EQ(m_descending, ::GetPrivateProfileIntA("GAMESET", "SortFlag", -1, m_settingsFile.c_str()) == 1);
}
