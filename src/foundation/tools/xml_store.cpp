/*
 * Turns XML text into calls of a visitor on the root element, and a visitor's output into a file.
 * Each step runs inside Reporting, which logs a failure and throws it on to the caller.
 */
#include "foundation/tools/xml_store.h"

#include <sstream>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/files.h"

namespace {

template <class Work>
auto Reporting(const Work& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        Log::Warning("XML store: {}", failure.what());
        // Throws the same exception on, with its own type.
        throw;
    }
}

}  // namespace

void XmlFile::Write(const std::filesystem::path& path, const char* rootName, const Visitor& fill) {
    Reporting([&] {
        pugi::xml_document document;
        // The document is finished in memory first, so a visitor that throws leaves the file
        // untouched.
        fill(document.append_child(rootName));
        std::ostringstream text;
        document.save(text, "  ");
        Service<Files>().Replace(path, text.str());
    });
}

void XmlFile::Read(const std::filesystem::path& path, const char* rootName, const Visitor& read) {
    // Only the file access is wrapped here, since ReadText reports its own failures; wrapping both
    // would log them twice.
    ReadText(Reporting([&] { return Service<Files>().Read(path); }), rootName, read);
}

void XmlFile::ReadText(const std::optional<std::string>& text, const char* rootName, const Visitor& read) {
    // Absent text is no failure, but text that is present and empty goes on to the parser and
    // fails.
    if (!text) return;
    Reporting([&] {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
        if (!result) throw std::runtime_error(result.description());
        // pugixml gives a null node for a missing child, and reading that would quietly yield
        // defaults.
        if (!document.child(rootName)) throw std::runtime_error(fmt::format("the document is no <{}>", rootName));
        read(document.child(rootName));
    });
}

void XmlFile::Require(const std::filesystem::path& path) {
    Reporting([&] {
        if (!Service<Files>().Exists(path)) throw FileError(path.string() + " does not exist");
    });
}
