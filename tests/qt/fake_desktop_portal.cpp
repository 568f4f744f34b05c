/*
 * Answers file chooser calls on the session bus from a queue of scripted replies. A call reaches
 * handleMessage, which turns its arguments into readable text, stores them in questions and
 * returns a request path at once; the reply itself follows as a Response signal on that path. The
 * read helpers all advance through a single D-Bus argument stream, so their reads must follow the
 * order of the data sent. Replies are used up first in, first out, and have to be queued before
 * the question arrives, because an empty queue answers as cancelled.
 */
#include "fake_desktop_portal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTimer>
#include <QUrl>

namespace quendal::qt::test {

// The portal's answer to a choice, (choice id, entry id), written the way a portal sends it.
struct ChosenEntry {
    QString choice;
    QString entry;
};

// The begin and end calls make the two strings one structure, signature (ss). Without them they
// would be sent as two separate values and not fit as one list element.
QDBusArgument& operator<<(QDBusArgument& out, const ChosenEntry& chosen) {
    out.beginStructure();
    out << chosen.choice << chosen.entry;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, ChosenEntry& chosen) {
    in.beginStructure();
    in >> chosen.choice >> chosen.entry;
    in.endStructure();
    return in;
}

}  // namespace quendal::qt::test

// The macro has to stand at global scope and ahead of the first use of the type in a QVariant,
// which is why the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(quendal::qt::test::ChosenEntry)

namespace quendal::qt::test {
namespace {

constexpr char kService[] = "org.freedesktop.portal.Desktop";
constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr uint kChosen = 0;
constexpr uint kCancelled = 1;

// Each array element is a structure of a number and a pattern. The number is read only to move the
// stream on to the pattern, and endArray leaves the stream where readFilter can close its own
// structure.
QStringList readPatterns(const QDBusArgument& in) {
    QStringList patterns;
    in.beginArray();
    while (!in.atEnd()) {
        uint kind = 0;
        QString pattern;
        in.beginStructure();
        in >> kind >> pattern;
        in.endStructure();
        patterns.append(pattern);
    }
    in.endArray();
    return patterns;
}

// A title "Text" with the patterns *.txt and * becomes "Text: *.txt *".
QString readFilter(const QDBusArgument& in) {
    QString title;
    in.beginStructure();
    in >> title;
    const QStringList patterns = readPatterns(in);
    in.endStructure();
    return title + QStringLiteral(": ") + patterns.join(QLatin1Char(' '));
}

QStringList readFilters(const QVariant& value) {
    QStringList filters;
    // An option that was not sent is an invalid QVariant, which fails this test and yields an
    // empty list.
    if (!value.canConvert<QDBusArgument>()) {
        return filters;
    }
    const QDBusArgument in = value.value<QDBusArgument>();
    in.beginArray();
    while (!in.atEnd()) {
        filters.append(readFilter(in));
    }
    in.endArray();
    return filters;
}

// The selected entry follows the entries array in the structure, so it can be read only after the
// array is closed. Entries a=A and b=B with b selected give "id label [a=A,b=B] b".
QString readChoice(const QDBusArgument& in) {
    QString id;
    QString label;
    QString selected;
    QStringList entries;
    in.beginStructure();
    in >> id >> label;
    in.beginArray();
    while (!in.atEnd()) {
        QString entryId;
        QString entryLabel;
        in.beginStructure();
        in >> entryId >> entryLabel;
        in.endStructure();
        entries.append(entryId + QLatin1Char('=') + entryLabel);
    }
    in.endArray();
    in >> selected;
    in.endStructure();
    return QStringList{id, label, '[' + entries.join(QLatin1Char(',')) + ']', selected}.join(' ');
}

QStringList readChoices(const QVariant& value) {
    QStringList choices;
    if (!value.canConvert<QDBusArgument>()) {
        return choices;
    }
    const QDBusArgument in = value.value<QDBusArgument>();
    in.beginArray();
    while (!in.atEnd()) {
        choices.append(readChoice(in));
    }
    in.endArray();
    return choices;
}

QString readCurrentFilter(const QVariant& value) {
    // This option holds a single filter structure, not an array of them, so it goes to readFilter
    // directly.
    return value.canConvert<QDBusArgument>() ? readFilter(value.value<QDBusArgument>()) : QString();
}

// Title and options are the second and third arguments of the call. Looking them up with value()
// makes an absent argument or option come out as empty or false instead of failing.
PortalQuestion questionOf(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(2));
    PortalQuestion question;
    question.method = message.member();
    question.title = arguments.value(1).toString();
    question.filters = readFilters(options.value(QStringLiteral("filters")));
    question.currentFilter = readCurrentFilter(options.value(QStringLiteral("current_filter")));
    question.choices = readChoices(options.value(QStringLiteral("choices")));
    // Folder and file are kept as bytes, since a file name need not be valid text in any encoding.
    question.currentFolder = options.value(QStringLiteral("current_folder")).toByteArray();
    question.currentFile = options.value(QStringLiteral("current_file")).toByteArray();
    question.currentName = options.value(QStringLiteral("current_name")).toString();
    question.multiple = options.value(QStringLiteral("multiple")).toBool();
    return question;
}

// The caller can work out this path itself and listen on it before the call returns. Sender
// ":1.42" with token "t7" gives /org/freedesktop/portal/desktop/request/1_42/t7: the colon is
// dropped and dots, not allowed in object paths, become underscores.
QString requestPathOf(const QDBusMessage& message) {
    const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(2));
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3")
        .arg(QLatin1String(kPath), sender,
             options.value(QStringLiteral("handle_token")).toString());
}

}  // namespace

FakeDesktopPortal::FakeDesktopPortal()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                         QStringLiteral("fake-desktop-portal"))) {
    // Both the entry and its list must be registered before handleMessage sends a list of choices,
    // or QtDBus cannot marshal it.
    qDBusRegisterMetaType<ChosenEntry>();
    qDBusRegisterMetaType<QList<ChosenEntry>>();
    // The steps stop at the first failure: the name is claimed only when connected, and the object
    // registered only once the name is held.
    serving_ = bus_.isConnected() && bus_.registerService(kService) &&
               bus_.registerVirtualObject(kPath, this);
}

FakeDesktopPortal::~FakeDesktopPortal() {
    bus_.unregisterObject(kPath);
    bus_.unregisterService(kService);
    // Connections are kept by name, so without this a later instance would be handed the old
    // connection again.
    QDBusConnection::disconnectFromBus(bus_.name());
}

void FakeDesktopPortal::choose(const QByteArray& path, const QString& encodingId) {
    replies_.push_back({kChosen, {path}, encodingId});
}

void FakeDesktopPortal::chooseSeveral(const QList<QByteArray>& paths) {
    replies_.push_back({kChosen, paths, {}});
}

void FakeDesktopPortal::cancel() {
    replies_.push_back({kCancelled, {}, {}});
}

QString FakeDesktopPortal::introspect(const QString&) const {
    return {};
}

bool FakeDesktopPortal::handleMessage(const QDBusMessage& message,
                                      const QDBusConnection& connection) {
    // Returning false leaves the call to QtDBus as unhandled; it is not recorded and uses up no
    // reply.
    if (message.interface() != QLatin1String("org.freedesktop.portal.FileChooser")) {
        return false;
    }
    questions.push_back(questionOf(message));
    const QString requestPath = requestPathOf(message);
    connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(requestPath))));

    // The reply is copied, because the erase below destroys the front element while the copy is
    // still needed for the signal.
    const Reply reply = replies_.empty() ? Reply{kCancelled, {}, {}} : replies_.front();
    if (!replies_.empty()) {
        replies_.erase(replies_.begin());
    }
    QVariantMap results;
    if (reply.code == kChosen) {
        // As a portal writes it: the name's bytes percent-encoded, whatever they are.
        QStringList uris;
        for (const QByteArray& path : reply.paths) {
            uris.append(QString::fromLatin1("file://" + path.toPercentEncoding("/")));
        }
        results.insert(QStringLiteral("uris"), uris);
    }
    if (!reply.encodingId.isEmpty()) {
        results.insert(QStringLiteral("choices"),
                       QVariant::fromValue(QList<ChosenEntry>{{"encoding", reply.encodingId}}));
    }
    QDBusConnection bus = bus_;
    // The zero timer delays the signal until control is back in the event loop, so it is sent
    // after the method reply. The lambda captures copies and not this, so it does not touch the
    // portal object if that is destroyed first.
    QTimer::singleShot(0, [bus, requestPath, reply, results]() mutable {
        QDBusMessage response = QDBusMessage::createSignal(
            requestPath, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"));
        response << reply.code << results;
        bus.send(response);
    });
    return true;
}

}  // namespace quendal::qt::test
