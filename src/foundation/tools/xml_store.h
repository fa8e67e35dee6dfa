#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

/// The part of XmlStore that does not depend on the stored type. Every failure is logged and passed on.
class XmlFile {
public:
    using Visitor = std::function<void(pugi::xml_node)>;

    static void Write(const std::filesystem::path& path, const char* rootName, const Visitor& fill);
    /// Neither calls `read` when there is nothing to read.
    static void Read(const std::filesystem::path& path, const char* rootName, const Visitor& read);
    static void ReadText(const std::optional<std::string>& text, const char* rootName, const Visitor& read);
    static void Require(const std::filesystem::path& path);
};

/// Keeps one value as an XML document in the player's files. T names its element and converts itself, parts and all:
///
///     static constexpr const char* kXmlName = "scores";
///     void WriteXml(pugi::xml_node element) const;
///     void ReadXml(pugi::xml_node element);
template <class T>
class XmlStore {
public:
    explicit XmlStore(std::filesystem::path path) : path(std::move(path)) {}

    void Save(const T& value) const {
        XmlFile::Write(path, T::kXmlName, [&value](pugi::xml_node element) { value.WriteXml(element); });
    }
    /// A new T when there is no file.
    T Load() const {
        T value{};
        XmlFile::Read(path, T::kXmlName, [&value](pugi::xml_node element) { value.ReadXml(element); });
        return value;
    }
    /// From what Resources::LoadText gave; a new T when that is nothing.
    static T LoadFromAsset(const std::optional<std::string>& asset) {
        T value{};
        XmlFile::ReadText(asset, T::kXmlName, [&value](pugi::xml_node element) { value.ReadXml(element); });
        return value;
    }
    /// The same, but it fails unless the store's own file exists as well.
    T LoadFromAssetHoldingFile(const std::optional<std::string>& asset) const {
        if (asset) XmlFile::Require(path);
        return LoadFromAsset(asset);
    }

private:
    std::filesystem::path path;
};
