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
/* Each is guarded so that a framework header giving the same number can
 * be included before or after this one. */

#ifndef IDC_STATIC
#define IDC_STATIC              (-1)
#endif
#ifndef ID_SEPARATOR
#define ID_SEPARATOR            0
#endif

/* Strings */
#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE       57344
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE     57345
#endif
#ifndef AFX_IDS_HELPMODEMESSAGE
#define AFX_IDS_HELPMODEMESSAGE 57346
#endif
#ifndef AFX_IDS_SCSIZE
#define AFX_IDS_SCSIZE          61184
#endif
#ifndef AFX_IDS_SCMOVE
#define AFX_IDS_SCMOVE          61185
#endif
#ifndef AFX_IDS_SCMINIMIZE
#define AFX_IDS_SCMINIMIZE      61186
#endif
#ifndef AFX_IDS_SCMAXIMIZE
#define AFX_IDS_SCMAXIMIZE      61187
#endif
#ifndef AFX_IDS_SCCLOSE
#define AFX_IDS_SCCLOSE         61190
#endif
#ifndef AFX_IDS_SCRESTORE
#define AFX_IDS_SCRESTORE       61202
#endif
#ifndef AFX_IDS_PREVIEW_CLOSE
#define AFX_IDS_PREVIEW_CLOSE   61445
#endif

/* File commands */
#ifndef ID_FILE_NEW
#define ID_FILE_NEW             57600
#endif
#ifndef ID_FILE_OPEN
#define ID_FILE_OPEN            57601
#endif
#ifndef ID_FILE_SAVE
#define ID_FILE_SAVE            57603
#endif
#ifndef ID_FILE_SAVE_AS
#define ID_FILE_SAVE_AS         57604
#endif
#ifndef ID_FILE_PRINT_SETUP
#define ID_FILE_PRINT_SETUP     57606
#endif
#ifndef ID_FILE_PRINT
#define ID_FILE_PRINT           57607
#endif
#ifndef ID_FILE_PRINT_DIRECT
#define ID_FILE_PRINT_DIRECT    57608
#endif
#ifndef ID_FILE_PRINT_PREVIEW
#define ID_FILE_PRINT_PREVIEW   57609
#endif

/* Recent-file list: 16 consecutive commands */
#ifndef ID_FILE_MRU_FILE1
#define ID_FILE_MRU_FILE1       57616
#endif
#ifndef ID_FILE_MRU_FILE2
#define ID_FILE_MRU_FILE2       57617
#endif
#ifndef ID_FILE_MRU_FILE3
#define ID_FILE_MRU_FILE3       57618
#endif
#ifndef ID_FILE_MRU_FILE4
#define ID_FILE_MRU_FILE4       57619
#endif
#ifndef ID_FILE_MRU_FILE5
#define ID_FILE_MRU_FILE5       57620
#endif
#ifndef ID_FILE_MRU_FILE6
#define ID_FILE_MRU_FILE6       57621
#endif
#ifndef ID_FILE_MRU_FILE7
#define ID_FILE_MRU_FILE7       57622
#endif
#ifndef ID_FILE_MRU_FILE8
#define ID_FILE_MRU_FILE8       57623
#endif
#ifndef ID_FILE_MRU_FILE9
#define ID_FILE_MRU_FILE9       57624
#endif
#ifndef ID_FILE_MRU_FILE10
#define ID_FILE_MRU_FILE10      57625
#endif
#ifndef ID_FILE_MRU_FILE11
#define ID_FILE_MRU_FILE11      57626
#endif
#ifndef ID_FILE_MRU_FILE12
#define ID_FILE_MRU_FILE12      57627
#endif
#ifndef ID_FILE_MRU_FILE13
#define ID_FILE_MRU_FILE13      57628
#endif
#ifndef ID_FILE_MRU_FILE14
#define ID_FILE_MRU_FILE14      57629
#endif
#ifndef ID_FILE_MRU_FILE15
#define ID_FILE_MRU_FILE15      57630
#endif
#ifndef ID_FILE_MRU_FILE16
#define ID_FILE_MRU_FILE16      57631
#endif

/* Edit commands (keys only; nothing handles them) */
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY            57634
#endif
#ifndef ID_EDIT_CUT
#define ID_EDIT_CUT             57635
#endif
#ifndef ID_EDIT_PASTE
#define ID_EDIT_PASTE           57637
#endif
#ifndef ID_EDIT_UNDO
#define ID_EDIT_UNDO            57643
#endif

/* Window, application and help commands */
#ifndef ID_WINDOW_SPLIT
#define ID_WINDOW_SPLIT         57653
#endif
#ifndef ID_APP_ABOUT
#define ID_APP_ABOUT            57664
#endif
#ifndef ID_APP_EXIT
#define ID_APP_EXIT             57665
#endif
#ifndef ID_HELP_FINDER
#define ID_HELP_FINDER          57667
#endif
#ifndef ID_CONTEXT_HELP
#define ID_CONTEXT_HELP         57669
#endif
#ifndef ID_HELP
#define ID_HELP                 57670
#endif
#ifndef ID_DEFAULT_HELP
#define ID_DEFAULT_HELP         57671
#endif
#ifndef ID_NEXT_PANE
#define ID_NEXT_PANE            57680
#endif
#ifndef ID_PREV_PANE
#define ID_PREV_PANE            57681
#endif

/* Status-bar indicators */
#ifndef ID_INDICATOR_CAPS
#define ID_INDICATOR_CAPS       59137
#endif
#ifndef ID_INDICATOR_NUM
#define ID_INDICATOR_NUM        59138
#endif
#ifndef ID_INDICATOR_SCRL
#define ID_INDICATOR_SCRL       59139
#endif

/* Bars: each show/hide command equals the window id of its bar */
#ifndef ID_VIEW_TOOLBAR
#define ID_VIEW_TOOLBAR         59392
#endif
#ifndef ID_VIEW_STATUS_BAR
#define ID_VIEW_STATUS_BAR      59393
#endif
#ifndef AFX_IDW_TOOLBAR
#define AFX_IDW_TOOLBAR         59392
#endif
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR      59393
#endif
#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST      59648
#endif

#endif /* KESTOVAR_RES_RESOURCE_H */
