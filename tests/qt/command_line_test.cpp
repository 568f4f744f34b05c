// The window's command line: --help and --version answer without a window, one optional FILE
// opens as a drop, and a file name travels as the system's bytes.

#include "qt/command_line.h"

#include <QTest>
#include <string>
#include <vector>

#include "qt/application_info.h"

using quendal::qt::StartRequest;

Q_DECLARE_METATYPE(StartRequest::Action)
Q_DECLARE_METATYPE(std::vector<std::string>)

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quendal::qt::applyProductInfo(); }

    void readsTheCommandLine_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<StartRequest::Action>("action");
        QTest::addColumn<std::vector<std::string>>("files");
        QTest::addColumn<QString>("textHolds");
        using A = StartRequest::Action;
        using Files = std::vector<std::string>;
        QTest::newRow("nothing") << QList<QByteArray>{} << A::OpenWindow << Files{} << "";
        QTest::newRow("one file") << QList<QByteArray>{"ramps.den.txt"} << A::OpenWindow
                                  << Files{"ramps.den.txt"} << "";
        QTest::newRow("a name not in UTF-8 stays bytes")
            << QList<QByteArray>{"dir/caf\xe9.den.txt"} << A::OpenWindow
            << Files{"dir/caf\xe9.den.txt"} << "";
        QTest::newRow("a UTF-8 name") << QList<QByteArray>{"caf\xc3\xa9.den.txt"} << A::OpenWindow
                                      << Files{"caf\xc3\xa9.den.txt"} << "";
        QTest::newRow("files named like options after --")
            << QList<QByteArray>{"--", "--help"} << A::OpenWindow << Files{"--help"} << "";
        QTest::newRow("several files reach the window, which refuses them")
            << QList<QByteArray>{"a.den.txt", "b.den.txt"} << A::OpenWindow
            << Files{"a.den.txt", "b.den.txt"} << "";
        QTest::newRow("--help") << QList<QByteArray>{"--help"} << A::ShowHelp << Files{}
                                << "[FILE]";
        QTest::newRow("-h") << QList<QByteArray>{"-h"} << A::ShowHelp << Files{} << "--version";
        QTest::newRow("--help beside a file")
            << QList<QByteArray>{"ramps.den.txt", "--help"} << A::ShowHelp << Files{} << "FILE";
        QTest::newRow("--version beside an option Qt would take")
            << QList<QByteArray>{"-platform", "offscreen", "--version"} << A::ShowVersion << Files{}
            << "1.3.0.1";
        QTest::newRow("--version") << QList<QByteArray>{"--version"} << A::ShowVersion << Files{}
                                   << "Quendal Extended Linearization 1.1 (file version 1.3.0.1)";
        QTest::newRow("an unknown option")
            << QList<QByteArray>{"--bogus"} << A::Refuse << Files{} << "Unknown option 'bogus'";
        QTest::newRow("an unknown option is quoted as typed")
            << QList<QByteArray>{"--caf\xc3\xa9"} << A::Refuse << Files{}
            << QString::fromUtf8("caf\xc3\xa9");
    }

    void readsTheCommandLine() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(StartRequest::Action, action);
        QFETCH(std::vector<std::string>, files);
        QFETCH(QString, textHolds);
        std::vector<QByteArray> commandLine = {"quendal-linearization"};
        commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
        const StartRequest request = quendal::qt::readCommandLine(commandLine);
        QCOMPARE(request.action, action);
        QCOMPARE(request.files, files);
        QVERIFY2(request.text.contains(textHolds), qPrintable(request.text));
    }

    void versionIsTheWholeLine() {
        const StartRequest request =
            quendal::qt::readCommandLine({"quendal-linearization", "--version"});
        QCOMPARE(request.text,
                 QString("Quendal Extended Linearization 1.1 (file version 1.3.0.1)"));
    }

    void theDesktopEntryIsNamed() {
        // Wayland ties the window to the entry of this name; it must be the one the package
        // installs.
        const QString entry = QGuiApplication::desktopFileName() + ".desktop";
        QCOMPARE(entry, QString(QUENDAL_DESKTOP_ENTRY_NAME));
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
