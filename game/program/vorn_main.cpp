// The program: its one application object and the entry point.
#include "game/app/card_game_app.h"

CCardGameApp theApp;

// The library's WinMain sits in a static library that the start-up code
// would look for only after this program's objects; the program names its own.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow)
{
    return AfxWinMain(instance, previous, cmdLine, cmdShow);
}
