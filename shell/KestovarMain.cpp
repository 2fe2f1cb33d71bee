// The program's one application object; the framework's entry point runs it.
#include "shell/KestovarApp.h"

CKestovarApp theApp;
