// The converter's page writer, a module the converter loads only for --plot, so that a plain
// conversion starts without Qt: Qt draws the page, started only when a page is asked for, and
// on the offscreen platform unless the user chose one, so --plot needs no display.

#include <QApplication>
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
    void writePage(const std::string& path, const CurvesPage& page) override {
        startApplication();
        const std::optional<PageFormat> format = pageFormatOf(path);
        if (!format) {
            throw std::runtime_error("the file type is not PDF, SVG or PNG");
        }
        qt::writePageFile(qt::fromFileName(path), *format, page,
                          qt::pageSizeFor(QLocale::system()));
        // Qt converts large images on its thread pool, whose idle threads linger: they end
        // here rather than while the converter exits, where LeakSanitizer's stop of every
        // thread was seen to crash on one ending under load.
        QThreadPool::globalInstance()->waitForDone();
    }

  private:
    void startApplication() {
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        // A stale DISPLAY would stop the converter; the page is drawn to a file either way.
        qInstallMessageHandler(keepQuietUnlessFatal);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QApplication>(argc_, argv_.data());
        qt::applyProductInfo();
    }

    int argc_ = 1;
    char name_[16] = "quendal-convert";
    std::array<char*, 2> argv_ = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

}  // namespace
}  // namespace quendal

// The module's one entry point; the caller owns what it returns.
extern "C" QUENDAL_PAGE_WRITER_EXPORT quendal::PageWriter* quendal_make_page_writer() {
    return new quendal::QtPageWriter();
}
