#pragma once

#include "res/resource.h"

// The program's tool bar from left to right, 0 for a separator, and how many
// buttons it has; the bitmap holds one image for each, in the same order.
inline constexpr unsigned kProgramToolBar[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0,         ID_FILE_PRINT, ID_APP_ABOUT,   ID_CONTEXT_HELP,  0,
    ID_ZOOM_1,   ID_ZOOM_2,    ID_ZOOM_3,    ID_ZOOM_4, 0,             ID_LIFETIME_UP, ID_LIFETIME_DOWN, 0,
    ID_LIFETIME_INFINITE,
};
inline constexpr int kProgramToolBarCount = static_cast<int>(sizeof(kProgramToolBar) / sizeof(kProgramToolBar[0]));
inline constexpr int kProgramToolBarButtons = 13;
