// An image format plugin that only records that it was loaded: put on QT_PLUGIN_PATH, it shows
// whether a program takes its plugins from there. It claims PNG, which a page is written as, and
// writes the file QUENDAL_LOADED_PLUGIN_MARKER names as soon as Qt asks it anything.

#include <QFile>
#include <QImageIOPlugin>

class LoadRecordingPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE
                          "load_recording_plugin.json")

  public:
    Capabilities capabilities(QIODevice* /*device*/, const QByteArray& /*format*/) const override {
        record();
        return {};
    }
    QImageIOHandler* create(QIODevice* /*device*/, const QByteArray& /*format*/) const override {
        record();
        return nullptr;
    }

  private:
    static void record() {
        QFile marker(qEnvironmentVariable("QUENDAL_LOADED_PLUGIN_MARKER"));
        (void)marker.open(QIODevice::WriteOnly);
    }
};

#include "load_recording_plugin.moc"
