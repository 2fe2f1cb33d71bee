/* Resource identifiers of Kestovar.
 * Shared by the resource script (windres) and the C++ sources, so plain
 * preprocessor definitions only. */
#ifndef KESTOVAR_RES_RESOURCE_H
#define KESTOVAR_RES_RESOURCE_H

/* ---- The program's own resources ------------------------------------ */

#define IDD_ABOUTBOX            100  /* About box dialog template */
#define ID_INDICATOR_LIFETIME   101  /* lifetime status pane and its first text */
#define ID_INDICATOR_YEARS      102  /* years status pane and its first text */
#define IDR_MAINFRAME           128  /* menu, accelerators, tool bar, bitmap, icon, document string */
#define IDI_KVRDOC              129  /* icon of world files */

/* ---- The program's own commands -------------------------------------- */

#define ID_EXCITE_ROW           32771
#define ID_ZOOM_2               32774
#define ID_ZOOM_3               32775
#define ID_ZOOM_4               32776
#define ID_ZOOM_1               32777
#define ID_REFRESH              32782
#define ID_LIFETIME_UP          32787
#define ID_LIFETIME_DOWN        32788
#define ID_LIFETIME_INFINITE    32789

/* ---- Standard identifiers of the application framework --------------- */

#include "framework/core/FrameworkIds.h"

#endif /* KESTOVAR_RES_RESOURCE_H */
