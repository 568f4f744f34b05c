#include "app/messages.h"

#include <new>
#include <utility>

#include "app/product_info.h"

namespace quendal::messages {

namespace {

std::string withContact(std::string text) {
    text += kErrorBoxLineBreak;
    text += "Contact ";
    text += product::kSupportEmail;
    text += " for assistance";
    return text;
}

}  // namespace

std::string errorBoxText(std::string_view firstLine) {
    std::string text(firstLine);
    text += kErrorBoxLineBreak;
    text += "Press the Help Button or";
    return withContact(std::move(text));
}

std::string helpPageNotOpenedText(std::string_view address) {
    std::string text(kHelpPageNotOpened);
    text += kErrorBoxLineBreak;
    text += "Open ";
    text += address;
    text += " in a web browser or";
    return withContact(std::move(text));
}

std::string_view firstLineOf(std::string_view message) {
    return message.substr(0, message.find_first_of("\r\n"));
}

std::string unexpectedErrorText(std::string_view what) {
    std::string text(what);
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    return text;
}

std::string unexpectedErrorText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return std::string(kOutOfMemory);
    }
    return unexpectedErrorText(error.what());
}

}  // namespace quendal::messages
