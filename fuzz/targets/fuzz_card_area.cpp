// Card lists from the server's records into the card area, as the table
// view passes them on: hands, played cards, the last throw, a seat laid
// open and the restore from a table record, then the selections and hints
// that run over what was stored. A list with a bad id changes nothing.
#include "fuzz/targets/fuzz_bytes.h"
#include "game/common/card_area_model.h"
#include "records/game_table_info.h"

namespace
{

std::vector<int> CardList(CFuzzBytes& in)
{
    const std::size_t n = in.Byte() % (HAND_LIST_SIZE + 8);
    std::vector<int> list;
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::uint8_t b = in.Byte();
        // Mostly cards and -1, sometimes any word.
        list.push_back(b == 0xFE ? in.Int() : (b == 0xFF ? -1 : b % 170));
    }
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    CCardAreaModel area;
    area.SetRoomOptions(in.Byte());
    area.SetWatching(in.Bool());
    const auto canThrow = [] { return true; };
    int out[HAND_LIST_SIZE];
    // A bounded number of steps: the hints search, and long inputs would be slow.
    for (int step = 0; step < 48 && in.Left() > 0; ++step)
    {
        const std::uint8_t op = in.Byte();
        const int seat = static_cast<int>(in.Byte() % 6) - 1;
        const std::vector<int> list = CardList(in);
        const int* cards = list.empty() ? nullptr : list.data();
        const int n = static_cast<int>(list.size());
        switch (op % 12)
        {
        case 0:
            area.SetHandCards(seat, static_cast<int>(in.Byte()) - 8, cards, n);
            break;
        case 1:
            area.ReplaceHandCards(seat, cards, n);
            break;
        case 2:
            area.SetPlayedCards(seat, static_cast<int>(in.Byte()) - 8, cards, n);
            break;
        case 3:
            area.SetLastThrow(seat, cards, n, in.Int());
            break;
        case 4:
            area.LayoutSeatCards(seat, cards, n);
            break;
        case 5:
            area.SelectCards(seat, cards, n);
            break;
        case 6:
        {
            const std::vector<std::uint8_t> record = in.Take(GAME_TABLE_INFO_SIZE);
            GameTableInfo info;
            std::string error;
            if (ReadGameTableInfo(record.data(), static_cast<int>(record.size()), &info, &error))
            {
                area.RestoreHands(info, seat);
                area.RestoreLastThrow(info, seat);
                area.RestoreHandSpacing(info, seat);
            }
            break;
        }
        case 7:
            area.HintBeatingGroup(out, canThrow);
            break;
        case 8:
            area.AutoSelectLead(out, canThrow);
            area.ShouldAutoPass();
            break;
        case 9:
            area.SortHand(seat);
            area.IsValidThrow(seat, in.Bool());
            break;
        case 10:
            area.GetRemainingCards(seat, out, cards, n > HAND_LIST_SIZE ? HAND_LIST_SIZE : n);
            area.MakeHiddenHand(seat, out, cards, n > HAND_LIST_SIZE ? HAND_LIST_SIZE : n);
            break;
        default:
            area.SetTeams();
            area.GetHandArea(seat, 800, 600);
            area.GetPlayedArea(seat, 800, 600);
            FUZZ_CHECK(area.GetHandCards(seat, out) <= HAND_LIST_SIZE);
            FUZZ_CHECK(area.GetSelectedCards(seat, out) <= HAND_LIST_SIZE);
            break;
        }
        FUZZ_CHECK(area.GetLastThrow(out) <= HAND_LIST_SIZE);
    }
    return 0;
}
