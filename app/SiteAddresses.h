#pragma once

#include "platform/text/Text.h"

namespace velmora::app {

// The built-in addresses of the service's web site and of its forum site, without a trailing "/". Fixed when the
// program is built; tests point them at a stand-in service.
const platform::Text& serviceSiteAddress();
const platform::Text& forumSiteAddress();
void setSiteAddresses(const platform::Text& service, const platform::Text& forum);

} // namespace velmora::app
