#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace quendal::qt::test {

/// A question the fake portal was asked, its options in readable form.
struct PortalQuestion {
    QString method;  // OpenFile or SaveFile
    QString title;
    QStringList filters;       // "title: pattern pattern", in order
    QString currentFilter;     // the same form
    QStringList choices;       // "id label [entry=label ...] selected"
    QByteArray currentFolder;  // as sent, with its closing NUL
    QByteArray currentFile;    // as sent, with its closing NUL
    QString currentName;
    bool multiple = false;  // several files may be chosen
};

/// The desktop portal's FileChooser as a test plays it, on the session bus of the test (run it
/// under dbus-run-session): it records each question and answers with the next scripted reply.
class FakeDesktopPortal : public QDBusVirtualObject {
  public:
    FakeDesktopPortal();
    ~FakeDesktopPortal() override;
    FakeDesktopPortal(const FakeDesktopPortal&) = delete;
    FakeDesktopPortal& operator=(const FakeDesktopPortal&) = delete;

    /// Whether it holds the portal's name on the bus.
    bool isServing() const { return serving_; }

    /// The next question is answered with this file, its name as the system's bytes, and the
    /// encoding entry `encodingId` when not empty.
    void choose(const QByteArray& path, const QString& encodingId = {});
    /// The next question is answered with these files together.
    void chooseSeveral(const QList<QByteArray>& paths);
    /// The next question is answered as cancelled by the user.
    void cancel();

    std::vector<PortalQuestion> questions;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    struct Reply {
        uint code;
        QList<QByteArray> paths;
        QString encodingId;
    };

    QDBusConnection bus_;
    bool serving_ = false;
    std::vector<Reply> replies_;
};

}  // namespace quendal::qt::test
