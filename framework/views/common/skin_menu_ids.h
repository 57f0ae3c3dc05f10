#pragma once
// The skin menu: resource 131 with the one item 32781, and the commands
// the tracked menu answers.
const int IDR_SKIN_MENU = 131;
const int ID_SKIN_MORE_RESOURCE = 32781;
const int ID_SKIN_MORE = 20000;
const int ID_SKIN_FIRST = 20001;
// The main frame switches skins for ids up to this one.
const int ID_SKIN_LAST = 20064;
