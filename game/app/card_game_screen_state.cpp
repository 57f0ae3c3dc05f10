// The application's game state: the portable state whose score panel
// repaints go to the play area on the screen. Apart from the framework's
// headers, whose names clash with the rules engine's.
#include "game/app/card_game_screen_state.h"

#include "game/common/game_state.h"

namespace
{
class CScreenGameState : public CCardGameState
{
public:
    explicit CScreenGameState(void (*repaint)()) : m_repaint(repaint) {}

protected:
    void DrawScorePanel() override
    {
        if (m_repaint)
            m_repaint();
    }

private:
    void (*m_repaint)();
};
}  // namespace

CardGameStatePtr MakeScreenGameState(void (*repaintPanel)())
{
    return CardGameStatePtr(new CScreenGameState(repaintPanel));
}
