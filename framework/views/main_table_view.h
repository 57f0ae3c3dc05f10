#pragma once
// The play area of the current thread's main window, or null when there is
// no main window, it is not the framework's frame, or it has no table view.
class CGameTableView;

CGameTableView* GetMainTableView();
