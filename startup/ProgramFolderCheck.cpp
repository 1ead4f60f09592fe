#include "startup/ProgramFolderCheck.h"

#include "app/ColorScheme.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/ui/UserDialogs.h"

namespace velmora::startup {

using platform::operator""_gbk;

void warnWhenProgramFolderIsReadOnly() {
    // Every file the program keeps lies beside the colours file.
    if (platform::canWriteFile(app::ColorScheme::filePath()))
        return;
    platform::messageBox("程序所在的文件夹不能写入："_gbk + "\n" + platform::programFolder() + "\n\n" +
                             "本次运行不会记住任何登陆信息。"_gbk,
                         platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

} // namespace velmora::startup
