// A file that breaks the layering in every way the check knows: the layering test expects each to be reported.
#include "app/MemberState.h"
#include "login/LoginWindow.h"
#include "platform/text/Text.h"
#include "startup/ProgramEntry.h"
#include <QWidget>
#include <openssl/evp.h>
#include <vector>
