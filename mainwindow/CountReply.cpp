/*
 * Reads a reply as a number and writes it back as text.
 */
#include "mainwindow/CountReply.h"

#include "platform/text/TextOps.h"

namespace velmora::mainwindow {

platform::Text shownCount(const platform::Text& reply) {
    return platform::valueToText(platform::textToNumber(reply));
}

} // namespace velmora::mainwindow
