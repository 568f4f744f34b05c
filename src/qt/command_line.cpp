#include "qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "qt/application_info.h"

namespace quendal::qt {
namespace {

constexpr char kDescription[] =
    "Turns densitometer readings of printed ink ramps (a density file, *.den.txt) into a Quendal "
    "calibration curves file.";
constexpr char kFileName[] = "FILE";
constexpr char kFileDescription[] = "The density file to open, as if dropped on the window.";
constexpr char kFileSyntax[] = "[FILE]";
constexpr char kHelpAll[] = "help-all";

// The parser works on text, but a file name is bytes that need not be UTF-8. Read as Latin-1,
// every byte is one character and back again, so the FILE it returns is exactly what was given.
QStringList byteCarriers(const std::vector<QByteArray>& arguments) {
    QStringList carriers;
    for (const QByteArray& argument : arguments) {
        carriers.append(QString::fromLatin1(argument));
    }
    return carriers;
}

QString fromCarrier(const QString& carrier) {
    return QString::fromLocal8Bit(carrier.toLatin1());
}

}  // namespace

StartRequest readCommandLine(const std::vector<QByteArray>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version(QStringList{"v", "version"},
                                     "Displays the product and file versions.");
    parser.addOption(version);
    parser.addPositionalArgument(kFileName, kFileDescription, kFileSyntax);

    // Help and version win over anything else given, even over options Qt would take itself.
    const bool parsed = parser.parse(byteCarriers(arguments));
    if (parser.isSet(help) || parser.optionNames().contains(kHelpAll)) {
        return {StartRequest::Action::ShowHelp, {}, parser.helpText()};
    }
    if (parser.isSet(version)) {
        return {StartRequest::Action::ShowVersion, {}, versionText()};
    }
    if (!parsed) {
        // The parser's own words are ASCII; the option it quotes is the user's bytes.
        return {StartRequest::Action::Refuse, {}, fromCarrier(parser.errorText())};
    }
    StartRequest request;
    for (const QString& file : parser.positionalArguments()) {
        request.files.push_back(file.toLatin1().toStdString());
    }
    return request;
}

}  // namespace quendal::qt
