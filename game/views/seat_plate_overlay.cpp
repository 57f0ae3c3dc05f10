// The seat plates' state: names, highlights, ready marks, scores.
#include "game/views/seat_plate_overlay.h"

#include <cstdint>
#include <cstring>

#include "game/common/game_state_seats.h"
#include "records/game_table_info.h"
#include "platform/skin/skin_api.h"
#include "support/log.h"

namespace
{
constexpr int PLAIN_HEIGHT = 16;
constexpr int BOLD_HEIGHT = 20;
// Escapements are in tenths of a degree, counted counter-clockwise: 2700 is 270 degrees, text
// running down, and 900 is 90 degrees, text running up.
constexpr int DOWNWARDS = 2700;
constexpr int UPWARDS = 900;
// The points-taken notification: points won per chair at 36 + 4 * chair.
constexpr int POINTS_BODY_SIZE = 52;
// The last chair's four bytes start at 36 + 12 = 48 and end at 52, just the size the body must
// have at least.
constexpr int POINTS_WON_OFFSET = 36;

void CreatePlateFont(CFont* font, int seat, int height, int weight)
{
    // The face and character set come from the system's GUI font; only the fields set below
    // differ.
    LOGFONTA lf = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfHeight = height;
    // Width 0 lets GDI choose the width that suits the height.
    lf.lfWidth = 0;
    lf.lfWeight = weight;
    lf.lfOrientation = 0;
    if (seat == SEAT_LEFT || seat == SEAT_RIGHT)
    {
        // In GDI's default graphics mode the escapement turns the letters along with the line, so
        // the orientation can stay 0.
        lf.lfEscapement = seat == SEAT_LEFT ? DOWNWARDS : UPWARDS;
        lf.lfClipPrecision = CLIP_LH_ANGLES;
    }
    font->CreateFontIndirect(&lf);
}

void CopyText(char* out, size_t size, const char* text)
{
    // strncpy adds no zero when the text fills the space, so the last byte is set by hand: a field
    // of 8 holds at most 7 bytes of text. A null text empties the field.
    std::strncpy(out, text ? text : "", size - 1);
    out[size - 1] = '\0';
}
}  // namespace

CSeatPlateOverlay::CSeatPlateOverlay(CTableCanvas* canvas) : m_canvas(canvas)
{
    HBITMAP digits = ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_CLOCK_DIGITS));
    // A missing bitmap is logged and not fatal: DrawClock checks the handle, and the plates do not
    // need it.
    if (digits)
        m_clockDigits.Attach(digits);
    else
        LogWrite("clock digits bitmap %d missing", IDB_CLOCK_DIGITS);
    for (int seat = 0; seat < 4; ++seat)
    {
        const int index = GetFontIndex(seat);
        // The font index is passed as the seat, so the writing direction follows the slot, which
        // DrawPlate finds through the same GetFontIndex.
        CreatePlateFont(&m_plainFonts[index], index, PLAIN_HEIGHT, FW_NORMAL);
        CreatePlateFont(&m_boldFonts[index], index, BOLD_HEIGHT, FW_BOLD);
    }
}

void CSeatPlateOverlay::LoadPlateBitmaps()
{
    // Both are emptied first, so a skin without one of the pictures leaves that plate without a
    // background instead of keeping the former skin's.
    m_horizontalPlate.DeleteObject();
    m_verticalPlate.DeleteObject();
    if (HBITMAP b = skinppGetBitmapRes("HengZhuang"))
        m_horizontalPlate.Attach(b);
    if (HBITMAP b = skinppGetBitmapRes("ShuXian"))
        m_verticalPlate.Attach(b);
}

void CSeatPlateOverlay::SetSeatName(int seat, const char* name)
{
    if (seat >= 0 && seat < 4)
        CopyText(m_plates[seat].name, sizeof m_plates[seat].name, name);
}

void CSeatPlateOverlay::LoadSeatNames()
{
    // The names are only stored here; the plates show them when next drawn.
    const int own = m_canvas->GetOwnChair();
    for (int chair = 0; chair < 4; ++chair)
        SetSeatName(::ChairToSeat(own, chair), m_canvas->GetChairUserName(chair).GetString());
}

const SeatPlate& CSeatPlateOverlay::GetPlate(int seat) const
{
    // Seats out of range share this blank plate, so the reference returned is valid for any
    // number. HasReadyMark relies on this and does no check of its own.
    static const SeatPlate none;
    return seat >= 0 && seat < 4 ? m_plates[seat] : none;
}

void CSeatPlateOverlay::SetAllHighlights(int on)
{
    for (SeatPlate& plate : m_plates)
    {
        plate.highlight = on;
        // The ready marks go whether the highlights are turned on or off. Nothing is repainted
        // here, unlike in MarkReady and HighlightSeat.
        plate.readyMark = 0;
    }
}

void CSeatPlateOverlay::MarkReady(int chair)
{
    const int seat = chair >= 0 && chair < 4 ? ::ChairToSeat(m_canvas->GetOwnChair(), chair) : NO_SEAT;
    if (seat == NO_SEAT)
        return;
    m_plates[seat].highlight = 1;
    m_plates[seat].readyMark = 1;
    RepaintPlate(seat);
}

void CSeatPlateOverlay::HighlightSeat(int seat)
{
    if (seat < 0 || seat >= 4)
        return;
    // The ready mark is left as it was; only MarkReady sets it.
    m_plates[seat].highlight = 1;
    RepaintPlate(seat);
}

int CSeatPlateOverlay::HasReadyMark(int seat) const
{
    return GetPlate(seat).readyMark;
}

void CSeatPlateOverlay::SetPlateScore(int seat, int value)
{
    if (seat >= 0 && seat < 4)
        m_plates[seat].score = value;
}

void CSeatPlateOverlay::ClearScores()
{
    for (SeatPlate& plate : m_plates)
        plate.score = 0;
}

bool CSeatPlateOverlay::SetScoresFromPoints(const unsigned char* body, int size)
{
    // A body that is too short is turned down before any score changes.
    if (!body || size < POINTS_BODY_SIZE)
    {
        LogWrite("points taken: %d bytes, %d expected", size, POINTS_BODY_SIZE);
        return false;
    }
    const int own = m_canvas->GetOwnChair();
    for (int chair = 0; chair < 4; ++chair)
    {
        const unsigned char* p = body + POINTS_WON_OFFSET + 4 * chair;
        // Put together byte by byte, lowest first, so alignment and the machine's byte order do
        // not matter: 2C 01 00 00 gives 44 + 256 = 300. The unsigned casts keep the shift by 24
        // from overflowing a signed int.
        const int value = static_cast<int>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8
                                           | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
        // The body is ordered by chair, the plates by seat as seen from the player's own chair.
        const int seat = ::ChairToSeat(own, chair);
        if (seat == NO_SEAT)
            continue;
        m_plates[seat].score = value;
        RepaintPlate(seat);
    }
    return true;
}

int CSeatPlateOverlay::PointsWonOfSeat(int seat)
{
    const GameTableInfo* info = m_canvas->GetTableInfo();
    const int chair = ::SeatToChair(m_canvas->GetOwnChair(), seat);
    // With no table info or no matching chair the score is 0, which DrawPlate does not show.
    if (!info || chair < 0 || chair >= 4)
        return 0;
    return info->pointsWon[chair];
}

void CSeatPlateOverlay::RestorePlates()
{
    const GameTableInfo* info = m_canvas->GetTableInfo();
    // Highlights are only turned on here, never off; without the flag they stay as they are. The
    // scores are restored in either case.
    if (info && (info->status & TS_THROWING))
        SetAllHighlights(1);
    for (int seat = 0; seat < 4; ++seat)
        m_plates[seat].score = PointsWonOfSeat(seat);
}

void CSeatPlateOverlay::ResetPlatesForRound()
{
    for (int seat = 0; seat < 4; ++seat)
    {
        // The ready marks are not touched here, and the plates are not repainted.
        m_plates[seat].highlight = 0;
        m_plates[seat].score = PointsWonOfSeat(seat);
    }
}

void CSeatPlateOverlay::OnGameStartPlates()
{
    ResetPlatesForRound();
    // Must follow the reset, which turns the highlights off. It also clears the ready marks.
    SetAllHighlights(1);
    ClearClock();
}

void CSeatPlateOverlay::StartClock(int seat)
{
    const GameTableInfo* info = m_canvas->GetTableInfo();
    // Without table info the clock is still started, with 0 seconds; StartClockForCurrentChair
    // leaves it unchanged in that case.
    m_clock.Start(seat, info ? info->turnSeconds : 0);
}

void CSeatPlateOverlay::StartClockForCurrentChair()
{
    const GameTableInfo* info = m_canvas->GetTableInfo();
    if (!info)
        return;
    // A chair outside the table gives a clock at no seat, which is never
    // drawn and whose running out moves nobody.
    const int seat = ::ChairToSeat(m_canvas->GetOwnChair(), info->currentChair);
    if (seat == NO_SEAT)
        LogWrite("turn clock: current chair %d out of range", info->currentChair);
    // Reached for NO_SEAT too, after the log line, so the clock does not stay with the former
    // seat.
    m_clock.StartForSeat(seat, info->turnSeconds);
}
