// The converter's page writer, a module the converter loads only for --plot, so that a plain
// conversion starts without Qt: Qt draws the page, started only when a page is asked for. A page
// is drawn into a file, so always on the offscreen platform, whatever QT_QPA_PLATFORM names (a
// platform that cannot start would end the converter), and with the plugins of Qt's own folder
// only: QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH name code the converter has no business
// running.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/page_writer.h"
#include "app/page_writer_module.h"
#include "qt/application_info.h"
#include "qt/page_files.h"
#include "qt/qt_text.h"

namespace quendal {
namespace {

// The converter's standard error carries its own one-line messages; Qt's notes about its
// surroundings (no runtime folder, no session) are not the user's business.
void keepQuietUnlessFatal(QtMsgType type, const QMessageLogContext& /*context*/,
                          const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs(("quendal-convert: " + message.toStdString() + "\n").c_str(), stderr);
    }
}

class QtPageWriter : public PageWriter {
  public:
    // Qt's own failures come as exceptions, which end here: none crosses into the converter.
    Result<void> writePage(const std::string& path, const CurvesPage& page) override {
        startApplication();
        const std::optional<PageFormat> format = pageFormatOf(path);
        if (!format) {
            return failureOf("the file type is not PDF, SVG or PNG");
        }
        try {
            qt::writePageFile(qt::fromFileName(path), *format, page,
                              qt::pageSizeFor(QLocale::system()));
        } catch (const std::exception& error) {
            return failureOf(error.what());
        }
        // Qt converts large images on its thread pool, whose idle threads linger: they end
        // here rather than while the converter exits, where LeakSanitizer's stop of every
        // thread was seen to crash on one ending under load.
        QThreadPool::globalInstance()->waitForDone();
        return {};
    }

  private:
    void startApplication() {
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        qInstallMessageHandler(keepQuietUnlessFatal);
        // Set before the application exists, the paths are Qt's alone: the environment's are
        // not added to them.
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        QCoreApplication::setLibraryPaths({plugins});
        platformPlugins_ = (plugins + QStringLiteral("/platforms")).toLocal8Bit();
        // The arguments win over the environment's QT_QPA_PLATFORM and its plugin path.
        argv_ = {name_,  platformOption_, platform_, pluginPathOption_, platformPlugins_.data(),
                 nullptr};
        argc_ = static_cast<int>(argv_.size()) - 1;
        application_ = std::make_unique<QApplication>(argc_, argv_.data());
        qt::applyProductInfo();
    }

    char name_[16] = "quendal-convert";
    char platformOption_[10] = "-platform";
    char platform_[11] = "offscreen";
    char pluginPathOption_[20] = "-platformpluginpath";
    QByteArray platformPlugins_;
    std::array<char*, 6> argv_{};
    int argc_ = 0;
    std::unique_ptr<QApplication> application_;
};

}  // namespace
}  // namespace quendal

// The module's one entry point; the caller owns what it returns.
extern "C" QUENDAL_PAGE_WRITER_EXPORT quendal::PageWriter* quendal_make_page_writer() {
    return new quendal::QtPageWriter();
}
