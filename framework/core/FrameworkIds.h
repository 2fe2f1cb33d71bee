/*
 * Numbers that name commands, windows and strings, as plain macros that a resource script can use
 * as well as C++. The first definition wins, so a program header that gives a different number has
 * to be included before this one. Related ids often sit in consecutive runs, which an entry such
 * as ON_COMMAND_RANGE covers by first and last id. Apart from IDC_STATIC the numbers fit in 16
 * bits, the width in which WM_COMMAND carries an id.
 */
#pragma once

// The framework's standard command, window and string identifiers. Each is
// guarded, so the program's resource header may name the same numbers.


#ifndef ID_SEPARATOR
#define ID_SEPARATOR 0
#endif
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Strings.
#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE 57344
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 57345
#endif
#ifndef AFX_IDS_HELPMODEMESSAGE
#define AFX_IDS_HELPMODEMESSAGE 57346
#endif
// Prompts of the system menu's commands: SC_SIZE and on, one string per 16 command numbers.
#ifndef AFX_IDS_SCFIRST
#define AFX_IDS_SCFIRST 61184
#endif
#ifndef AFX_IDS_SCSIZE
// Each prompt is AFX_IDS_SCFIRST plus the command's distance from SC_SIZE divided by 16; here that
// distance is 0.
#define AFX_IDS_SCSIZE 61184
#endif
#ifndef AFX_IDS_SCMOVE
#define AFX_IDS_SCMOVE 61185
#endif
#ifndef AFX_IDS_SCMINIMIZE
#define AFX_IDS_SCMINIMIZE 61186
#endif
#ifndef AFX_IDS_SCMAXIMIZE
#define AFX_IDS_SCMAXIMIZE 61187
#endif
#ifndef AFX_IDS_SCCLOSE
// SC_CLOSE is 0xF060, 96 above SC_SIZE: 96 / 16 = 6, and 61184 + 6 = 61190.
#define AFX_IDS_SCCLOSE 61190
#endif
#ifndef AFX_IDS_SCRESTORE
#define AFX_IDS_SCRESTORE 61202
#endif
#ifndef AFX_IDS_PREVIEW_CLOSE
#define AFX_IDS_PREVIEW_CLOSE 61445
#endif

// Commands.
#ifndef ID_FILE_NEW
#define ID_FILE_NEW 57600
#endif
#ifndef ID_FILE_OPEN
#define ID_FILE_OPEN 57601
#endif
#ifndef ID_FILE_CLOSE
#define ID_FILE_CLOSE 57602
#endif
#ifndef ID_FILE_SAVE
#define ID_FILE_SAVE 57603
#endif
#ifndef ID_FILE_SAVE_AS
#define ID_FILE_SAVE_AS 57604
#endif
#ifndef ID_FILE_PAGE_SETUP
#define ID_FILE_PAGE_SETUP 57605
#endif
#ifndef ID_FILE_PRINT_SETUP
#define ID_FILE_PRINT_SETUP 57606
#endif
#ifndef ID_FILE_PRINT
#define ID_FILE_PRINT 57607
#endif
#ifndef ID_FILE_PRINT_DIRECT
#define ID_FILE_PRINT_DIRECT 57608
#endif
#ifndef ID_FILE_PRINT_PREVIEW
#define ID_FILE_PRINT_PREVIEW 57609
#endif
#ifndef ID_FILE_MRU_FILE1
// The ids up to ID_FILE_MRU_FILE16 run without a gap, so an entry's zero-based place is its id
// minus this one: 57620 gives 4.
#define ID_FILE_MRU_FILE1 57616
#endif
#ifndef ID_FILE_MRU_FILE2
#define ID_FILE_MRU_FILE2 57617
#endif
#ifndef ID_FILE_MRU_FILE3
#define ID_FILE_MRU_FILE3 57618
#endif
#ifndef ID_FILE_MRU_FILE4
#define ID_FILE_MRU_FILE4 57619
#endif
#ifndef ID_FILE_MRU_FILE5
#define ID_FILE_MRU_FILE5 57620
#endif
#ifndef ID_FILE_MRU_FILE6
#define ID_FILE_MRU_FILE6 57621
#endif
#ifndef ID_FILE_MRU_FILE7
#define ID_FILE_MRU_FILE7 57622
#endif
#ifndef ID_FILE_MRU_FILE8
#define ID_FILE_MRU_FILE8 57623
#endif
#ifndef ID_FILE_MRU_FILE9
#define ID_FILE_MRU_FILE9 57624
#endif
#ifndef ID_FILE_MRU_FILE10
#define ID_FILE_MRU_FILE10 57625
#endif
#ifndef ID_FILE_MRU_FILE11
#define ID_FILE_MRU_FILE11 57626
#endif
#ifndef ID_FILE_MRU_FILE12
#define ID_FILE_MRU_FILE12 57627
#endif
#ifndef ID_FILE_MRU_FILE13
#define ID_FILE_MRU_FILE13 57628
#endif
#ifndef ID_FILE_MRU_FILE14
#define ID_FILE_MRU_FILE14 57629
#endif
#ifndef ID_FILE_MRU_FILE15
#define ID_FILE_MRU_FILE15 57630
#endif
#ifndef ID_FILE_MRU_FILE16
#define ID_FILE_MRU_FILE16 57631
#endif
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY 57634
#endif
#ifndef ID_EDIT_CUT
#define ID_EDIT_CUT 57635
#endif
#ifndef ID_EDIT_PASTE
#define ID_EDIT_PASTE 57637
#endif
#ifndef ID_EDIT_UNDO
#define ID_EDIT_UNDO 57643
#endif
#ifndef ID_WINDOW_SPLIT
#define ID_WINDOW_SPLIT 57653
#endif
#ifndef ID_APP_ABOUT
#define ID_APP_ABOUT 57664
#endif
#ifndef ID_APP_EXIT
#define ID_APP_EXIT 57665
#endif
#ifndef ID_HELP_INDEX
#define ID_HELP_INDEX 57666
#endif
#ifndef ID_HELP_FINDER
#define ID_HELP_FINDER 57667
#endif
#ifndef ID_HELP_USING
#define ID_HELP_USING 57668
#endif
#ifndef ID_CONTEXT_HELP
#define ID_CONTEXT_HELP 57669
#endif
#ifndef ID_HELP
#define ID_HELP 57670
#endif
#ifndef ID_DEFAULT_HELP
#define ID_DEFAULT_HELP 57671
#endif
#ifndef ID_NEXT_PANE
#define ID_NEXT_PANE 57680
#endif
#ifndef ID_PREV_PANE
#define ID_PREV_PANE 57681
#endif
#ifndef ID_INDICATOR_EXT
#define ID_INDICATOR_EXT 59136
#endif
#ifndef ID_INDICATOR_CAPS
#define ID_INDICATOR_CAPS 59137
#endif
#ifndef ID_INDICATOR_NUM
#define ID_INDICATOR_NUM 59138
#endif
#ifndef ID_INDICATOR_SCRL
#define ID_INDICATOR_SCRL 59139
#endif
#ifndef ID_VIEW_TOOLBAR
// Equal to AFX_IDW_TOOLBAR, as ID_VIEW_STATUS_BAR is to AFX_IDW_STATUS_BAR: one number stands for
// both command and window, so change them together.
#define ID_VIEW_TOOLBAR 59392
#endif
#ifndef ID_VIEW_STATUS_BAR
#define ID_VIEW_STATUS_BAR 59393
#endif

// Window ids.
#ifndef AFX_IDW_TOOLBAR
#define AFX_IDW_TOOLBAR 59392
#endif
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR 59393
#endif
#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 59648
#endif
#ifndef AFX_IDW_PANE_LAST
// 59648 to 59903 leaves room for 256 panes; the AFX_IDW_HSCROLL_FIRST run starts at the very next
// number.
#define AFX_IDW_PANE_LAST 59903
#endif
#ifndef AFX_IDW_HSCROLL_FIRST
#define AFX_IDW_HSCROLL_FIRST 59904
#endif
#ifndef AFX_IDW_VSCROLL_FIRST
// The run before this one has room for 16 ids, and so has this one before it meets
// AFX_IDW_SIZE_BOX.
#define AFX_IDW_VSCROLL_FIRST 59920
#endif
#ifndef AFX_IDW_SIZE_BOX
#define AFX_IDW_SIZE_BOX 59936
#endif
#ifndef AFX_IDW_PANE_SAVE
#define AFX_IDW_PANE_SAVE 59937
#endif
#ifndef AFX_IDW_PREVIEW_BAR
#define AFX_IDW_PREVIEW_BAR 59397
#endif

// Print preview's own commands (the buttons of its bar).
#ifndef AFX_ID_PREVIEW_CLOSE
#define AFX_ID_PREVIEW_CLOSE 58112
// These six share the guard of AFX_ID_PREVIEW_CLOSE, so a header that defines that id first has to
// define them too.
#define AFX_ID_PREVIEW_NUMPAGE 58113
#define AFX_ID_PREVIEW_NEXT 58114
#define AFX_ID_PREVIEW_PREV 58115
#define AFX_ID_PREVIEW_PRINT 58116
#define AFX_ID_PREVIEW_ZOOMIN 58117
#define AFX_ID_PREVIEW_ZOOMOUT 58118
#endif
#ifndef AFX_IDW_DOCKBAR_TOP
// One guard covers all four sides: a header that sets the top one has to set the others.
#define AFX_IDW_DOCKBAR_TOP 59419
#define AFX_IDW_DOCKBAR_LEFT 59420
#define AFX_IDW_DOCKBAR_RIGHT 59421
#define AFX_IDW_DOCKBAR_BOTTOM 59422
#endif
