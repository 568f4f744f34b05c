// The desktop's file chooser through the XDG desktop portal's FileChooser interface, spoken
// directly over D-Bus: Qt's own portal dialog hands back names as text, and neither it nor Qt's
// widget dialog can carry a name that is not UTF-8, nor the encoding selector.
#include "qt/portal_file_chooser.h"

#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/encoding_entries.h"
#include "qt/file_dialogs.h"
#include "qt/qt_text.h"

namespace quendal::qt::portal {

constexpr char kService[] = "org.freedesktop.portal.Desktop";
constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kFileChooser[] = "org.freedesktop.portal.FileChooser";
constexpr char kRequest[] = "org.freedesktop.portal.Request";
constexpr char kEncodingChoice[] = "encoding";
constexpr char kEncodingLabel[] = "Encoding:";
constexpr uint kGlobPattern = 0;
constexpr uint kChosen = 0;  // a Response's code: 1 is cancelled, 2 ended another way

struct Pattern {
    uint kind = kGlobPattern;
    QString text;
};
struct Filter {
    QString title;
    QList<Pattern> patterns;
};
struct ChoiceEntry {
    QString id;
    QString label;
};
struct Choice {
    QString id;
    QString label;
    QList<ChoiceEntry> entries;
    QString selected;
};

QDBusArgument& operator<<(QDBusArgument& out, const Pattern& pattern) {
    out.beginStructure();
    out << pattern.kind << pattern.text;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Pattern& pattern) {
    in.beginStructure();
    in >> pattern.kind >> pattern.text;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const Filter& filter) {
    out.beginStructure();
    out << filter.title << filter.patterns;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Filter& filter) {
    in.beginStructure();
    in >> filter.title >> filter.patterns;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const ChoiceEntry& entry) {
    out.beginStructure();
    out << entry.id << entry.label;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, ChoiceEntry& entry) {
    in.beginStructure();
    in >> entry.id >> entry.label;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const Choice& choice) {
    out.beginStructure();
    out << choice.id << choice.label << choice.entries << choice.selected;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Choice& choice) {
    in.beginStructure();
    in >> choice.id >> choice.label >> choice.entries >> choice.selected;
    in.endStructure();
    return in;
}

}  // namespace quendal::qt::portal

Q_DECLARE_METATYPE(quendal::qt::portal::Pattern)
Q_DECLARE_METATYPE(quendal::qt::portal::Filter)
Q_DECLARE_METATYPE(quendal::qt::portal::ChoiceEntry)
Q_DECLARE_METATYPE(quendal::qt::portal::Choice)

namespace quendal::qt {
namespace portal {
namespace {

void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<Pattern>();
        qDBusRegisterMetaType<QList<Pattern>>();
        qDBusRegisterMetaType<Filter>();
        qDBusRegisterMetaType<QList<Filter>>();
        qDBusRegisterMetaType<ChoiceEntry>();
        qDBusRegisterMetaType<QList<ChoiceEntry>>();
        qDBusRegisterMetaType<Choice>();
        qDBusRegisterMetaType<QList<Choice>>();
        return true;
    }();
    (void)registered;
}

// "Measurement files (*.txt *.it8)" and "*.den.txt" alike, as QFileDialog reads its filters.
Filter filterOf(const QString& nameFilter) {
    static const QRegularExpression inParentheses(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = inParentheses.match(nameFilter);
    const QString patterns = match.hasMatch() ? match.captured(1) : nameFilter;
    Filter filter{nameFilter, {}};
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        filter.patterns.append({kGlobPattern, pattern});
    }
    return filter;
}

QVariantMap filterOptions(const QFileDialog& dialog) {
    QList<Filter> filters;
    for (const QString& nameFilter : dialog.nameFilters()) {
        filters.append(filterOf(nameFilter));
    }
    // A dialog without filters of its own still lists one that shows everything.
    const bool filtersNothing = filters.size() == 1 && filters.front().patterns.size() == 1 &&
                                filters.front().patterns.front().text == QLatin1String("*");
    if (filters.isEmpty() || filtersNothing) {
        return {};
    }
    return {{QStringLiteral("filters"), QVariant::fromValue(filters)},
            {QStringLiteral("current_filter"),
             QVariant::fromValue(filterOf(dialog.selectedNameFilter()))}};
}

QVariantMap encodingOptions(const QFileDialog& dialog) {
    const QComboBox* selector = encodingSelector(dialog);
    if (selector == nullptr) {
        return {};
    }
    Choice encoding{kEncodingChoice, kEncodingLabel, {}, QString::number(selector->currentIndex())};
    for (std::size_t i = 0; i < kEncodingEntries.size(); ++i) {
        encoding.entries.append({QString::number(i), fromUtf8(kEncodingEntries[i].title)});
    }
    return {{QStringLiteral("choices"), QVariant::fromValue(QList<Choice>{encoding})}};
}

// A file name travels as bytes with a closing NUL, so that any name the system holds can.
QByteArray pathBytes(const std::string& path) {
    QByteArray bytes = QByteArray::fromStdString(path);
    bytes.append('\0');
    return bytes;
}

QVariantMap placeOptions(const QFileDialog& dialog, const std::string& lastChosen) {
    namespace fs = std::filesystem;
    const fs::path last(lastChosen);
    std::error_code ignored;
    const bool save = dialog.acceptMode() == QFileDialog::AcceptSave;
    if (save && !lastChosen.empty() && fs::is_regular_file(last, ignored)) {
        return {{QStringLiteral("current_file"), pathBytes(last.string())}};
    }
    const std::string folder = lastChosen.empty() ? toFileName(dialog.directory().absolutePath())
                                                  : last.parent_path().string();
    QVariantMap options{{QStringLiteral("current_folder"), pathBytes(folder)}};
    if (save) {
        const QStringList selected = dialog.selectedFiles();
        const QString name = lastChosen.empty() && !selected.isEmpty()
                                 ? QFileInfo(selected.first()).fileName()
                                 : fromFileName(last.filename().string());
        options.insert(QStringLiteral("current_name"), name);
    }
    return options;
}

QVariantMap optionsFor(const QFileDialog& dialog, const std::string& lastChosen,
                       const QString& token) {
    QVariantMap options{{QStringLiteral("handle_token"), token}, {QStringLiteral("modal"), true}};
    if (dialog.fileMode() == QFileDialog::ExistingFiles) {
        options.insert(QStringLiteral("multiple"), true);
    }
    options.insert(filterOptions(dialog));
    options.insert(encodingOptions(dialog));
    options.insert(placeOptions(dialog, lastChosen));
    return options;
}

// The portal places its dialog over this window on X11; elsewhere it has no way to, and an
// empty text is allowed.
QString parentWindowOf(const QFileDialog& dialog) {
    const QWidget* owner = dialog.parentWidget();
    if (owner == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    return QStringLiteral("x11:") + QString::number(owner->window()->winId(), 16);
}

QString titleOf(const QFileDialog& dialog) {
    if (!dialog.windowTitle().isEmpty()) {
        return dialog.windowTitle();
    }
    return dialog.acceptMode() == QFileDialog::AcceptSave ? QStringLiteral("Save As")
                                                          : QStringLiteral("Open");
}

QString nextToken() {
    static int count = 0;
    return QStringLiteral("quendal%1").arg(++count);
}

// Where the portal will answer: fixed by our name on the bus and the token we chose, so we can
// listen before asking and miss no answer.
QString requestPathFor(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3").arg(QLatin1String(kPath), sender, token);
}

}  // namespace

/// One question to the portal, from the call to its Response signal.
class Request : public QObject {
    Q_OBJECT

  public:
    enum class Outcome { Unreachable, Answered };

    explicit Request(QDBusConnection bus) : bus_(std::move(bus)) {}

    void listenAt(const QString& path) {
        if (path == path_) {
            return;
        }
        if (!path_.isEmpty()) {
            bus_.disconnect(kService, path_, kRequest, QStringLiteral("Response"), this,
                            SLOT(respond(uint, QVariantMap)));
        }
        path_ = path;
        bus_.connect(kService, path_, kRequest, QStringLiteral("Response"), this,
                     SLOT(respond(uint, QVariantMap)));
    }

    /// Sends `call` and waits for the answer, the window's events running.
    Outcome ask(const QDBusMessage& call) {
        QDBusPendingCallWatcher reply(bus_.asyncCall(call));
        connect(&reply, &QDBusPendingCallWatcher::finished, this, [this, &reply] {
            if (reply.isError()) {
                end(Outcome::Unreachable);
            } else {
                // Portals older than the handle token answer at a path of their own choosing.
                listenAt(reply.reply().arguments().value(0).value<QDBusObjectPath>().path());
            }
        });
        QDBusServiceWatcher gone(kService, bus_, QDBusServiceWatcher::WatchForUnregistration);
        connect(&gone, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { end(Outcome::Answered); });  // gone mid-question: nothing was chosen
        loop_.exec();
        return outcome_;
    }

    uint code() const { return code_; }
    const QVariantMap& results() const { return results_; }

  private slots:
    void respond(uint code, const QVariantMap& results) {
        code_ = code;
        results_ = results;
        end(Outcome::Answered);
    }

  private:
    void end(Outcome outcome) {
        outcome_ = outcome;
        loop_.quit();
    }

    QDBusConnection bus_;
    QString path_;
    QEventLoop loop_;
    Outcome outcome_ = Outcome::Unreachable;
    uint code_ = 2;
    QVariantMap results_;
};

namespace {

void takeEncodingChoice(QFileDialog& dialog, const QVariantMap& results) {
    QComboBox* selector = encodingSelector(dialog);
    const QVariant choices = results.value(QStringLiteral("choices"));
    if (selector == nullptr || !choices.canConvert<QDBusArgument>()) {
        return;
    }
    // Each answer is (choice id, chosen entry id), the same shape as an entry.
    for (const ChoiceEntry& answer : qdbus_cast<QList<ChoiceEntry>>(choices)) {
        bool isNumber = false;
        const int index = answer.label.toInt(&isNumber);
        if (answer.id == QLatin1String(kEncodingChoice) && isNumber && index >= 0 &&
            index < selector->count()) {
            selector->setCurrentIndex(index);
        }
    }
}

// Every file chosen; none when one of them is not local, which no file can be read from.
std::vector<std::string> chosenPaths(const QVariantMap& results) {
    std::vector<std::string> paths;
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList()) {
        const QUrl url(uri);
        if (!url.isLocalFile()) {
            return {};
        }
        paths.push_back(fileNameOfUrl(url));
    }
    return paths;
}

// The filter the user left chosen, so that a name without an extension gets its type's.
void takeFilterChoice(QFileDialog& dialog, const QVariantMap& results) {
    const QVariant filter = results.value(QStringLiteral("current_filter"));
    if (filter.canConvert<QDBusArgument>()) {
        dialog.selectNameFilter(qdbus_cast<Filter>(filter).title);
    }
}

// The owner takes no clicks while the desktop's dialog is up, as under a modal dialog of ours.
class OwnerDisabled {
  public:
    explicit OwnerDisabled(const QFileDialog& dialog)
        : owner_(dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr) {
        if (owner_ != nullptr) {
            owner_->setEnabled(false);
        }
    }
    ~OwnerDisabled() {
        if (owner_ != nullptr) {
            owner_->setEnabled(true);
        }
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

  private:
    QWidget* owner_;
};

}  // namespace
}  // namespace portal

bool desktopPortalRequested(const char* platformTheme) {
    if (platformTheme == nullptr) {
        return false;
    }
    const QLatin1String theme(platformTheme);
    return theme == QLatin1String("xdgdesktopportal") || theme == QLatin1String("flatpak") ||
           theme == QLatin1String("snap");
}

std::optional<std::vector<std::string>> askDesktopPortal(QFileDialog& dialog,
                                                         const std::string& lastChosen) {
    using namespace portal;
    registerTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    const QString token = nextToken();
    Request request(bus);
    request.listenAt(requestPathFor(bus, token));

    const bool save = dialog.acceptMode() == QFileDialog::AcceptSave;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, kFileChooser,
        save ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
    call << parentWindowOf(dialog) << titleOf(dialog) << optionsFor(dialog, lastChosen, token);

    const OwnerDisabled ownerWaits(dialog);
    if (request.ask(call) == Request::Outcome::Unreachable) {
        return std::nullopt;
    }
    if (request.code() != kChosen) {
        return std::vector<std::string>();
    }
    takeEncodingChoice(dialog, request.results());
    takeFilterChoice(dialog, request.results());
    return chosenPaths(request.results());
}

}  // namespace quendal::qt

#include "portal_file_chooser.moc"
