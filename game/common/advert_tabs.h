#pragma once
// Which tab the advert pane shows: the page (0) or the score board (1). One
// tab is the default; a tab the player picks falls back to it once the
// mouse has been out of the pane for a whole timer period.
constexpr int ADVERT_TAB_PAGE = 0;
constexpr int ADVERT_TAB_BOARD = 1;
constexpr int ADVERT_FALLBACK_TIMER = 1001;
constexpr int ADVERT_FALLBACK_MS = 5000;

enum AdvertTimerStep
{
    ADVERT_TIMER_AGAIN,   // the mouse is inside: wait another period
    ADVERT_TIMER_SWITCH,  // now showing the default: select it in the strip
    ADVERT_TIMER_DONE,    // the default shows already
};

class CAdvertTabs
{
public:
    int Shown() const { return m_shown; }
    int Default() const { return m_default; }

    // The player picked a tab; true when the fall-back timer is to start.
    bool Pick(int tab);
    // The fall-back timer fired (it has been stopped).
    AdvertTimerStep OnTimer(bool cursorInside);
    // Make a tab the default and show it.
    void ShowAsDefault(int tab);
    // A new table: the page is the default again; what shows stays.
    void PageIsDefault() { m_default = ADVERT_TAB_PAGE; }

private:
    int m_shown = ADVERT_TAB_PAGE;
    int m_default = ADVERT_TAB_PAGE;
};
