#pragma once

// The platform includes nothing of the program.
#include "service/Reply.h"
#include <QWidget>
#include <curl/curl.h>
