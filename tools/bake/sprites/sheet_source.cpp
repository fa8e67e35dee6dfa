/*
 * Reads the YAML of a sheet into definitions of sprites and clips, without drawing anything. A key
 * can stand for a run of definitions and can carry parameters, and `Expand` turns it into plain
 * names with their variables. `Read` may be called on a sheet that already holds inherited
 * content, and then entries of the same name are replaced. That is how the sprite library builds
 * variants and sheets that extend others.
 */
#include "bake/sprites/sheet_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/drawing/command.h"
#include "bake/drawing/drawing_commands.h"
#include "platform/assets/node.h"

namespace {

/// The words of `{a,b}` or the numbers of `{0..3}`.
std::vector<std::string> BraceValues(std::string_view inside) {
    const std::size_t dots = inside.find("..");
    if (dots == inside.npos) return SplitOutsideQuotes(inside, ',');
    return NumberRun(std::string(inside.substr(0, dots)), std::string(inside.substr(dots + 2)));
}

/// The definitions that a key such as `walk{0..3}(lean=0)` stands for.
std::vector<Definition> Expand(std::string key, const Node& value) {
    Definition definition{{}, Script::From(value), {}, {}};
    if (const std::size_t open = key.find('('); open != key.npos) {
        // For `arm(lean=0,side)` the text between the brackets becomes `lean=0 side`: `lean` gets
        // the default 0, and `side`, having none, makes the definition one that needs arguments.
        std::string parameters = key.substr(open + 1, key.rfind(')') - open - 1);
        std::replace(parameters.begin(), parameters.end(), ',', ' ');
        for (const std::string& parameter : SplitOutsideQuotes(parameters, ' ')) {
            const std::size_t sign = parameter.find('=');
            if (sign == parameter.npos)
                definition.needsArguments = true;
            else
                definition.defaults[parameter.substr(0, sign)] = parameter.substr(sign + 1);
        }
        key.erase(open);
    }
    definition.name = key;
    const std::size_t open = key.find('{'), close = key.find('}');
    // Without braces the key stands for itself alone.
    if (open == key.npos || close == key.npos) return {definition};

    std::vector<Definition> run;
    for (const std::string& word : BraceValues(key.substr(open + 1, close - open - 1))) {
        definition.name = key.substr(0, open) + word + key.substr(close + 1);
        // `walk{2..4}` gives `walk2` to `walk4`. The variable `i` holds the written word, here 2
        // to 4, while the index variable counts from 0 to 2.
        definition.frame = {{"i", word}, {kFrameIndexVariable, std::to_string(run.size())}};
        run.push_back(definition);
    }
    return run;
}

void ReadDefinitions(const Node& map, std::vector<Definition>& definitions) {
    for (const auto& [key, value] : map.Entries()) {
        for (Definition& definition : Expand(key.Text(), value)) {
            const auto old = std::find_if(definitions.begin(), definitions.end(),
                                          [&](const Definition& other) { return other.name == definition.name; });
            if (old == definitions.end())
                definitions.push_back(std::move(definition));
            else
                *old = std::move(definition);
        }
    }
}

Origin ReadOrigin(const Node& node) {
    // The setting is put into the form of an `origin` command, so the reader for drawing commands
    // can parse it.
    std::vector<std::string> words{"origin"};
    for (const Script::Line& line : Script::From(node).lines)
        for (std::string& word : SplitOutsideQuotes(line.text, ' ')) words.push_back(std::move(word));
    Command command(words);
    return ReadOrigin(command);
}

void ReadSetting(SheetSource& sheet, const std::string& key, const Node& value) {
    if (key == "sprites") {
        ReadDefinitions(value, sheet.sprites);
    } else if (key == "clips") {
        ReadDefinitions(value, sheet.clips);
    } else if (key == "vars") {
        for (const auto& [variable, setting] : value.Entries()) sheet.variables[variable.Text()] = setting.Text();
    } else if (key == "import") {
        // Ahead of inherited imports, which they may replace.
        auto position = sheet.imports.begin();
        // Each insertion moves the position on, which keeps the written order: reading `a` and `b`
        // into a list that holds `x` gives `a`, `b`, `x`.
        for (const Script::Line& line : Script::From(value).lines)
            position = sheet.imports.insert(position, line.text) + 1;
    } else if (key == "origin") {
        sheet.origin = ReadOrigin(value);
    } else if (key == "default") {
        sheet.defaultClip = value.Text();
    } else if (key == "firstId") {
        sheet.firstId = value.Int();
    } else if (key == "abstract") {
        sheet.isAbstract = value.Bool();
    } else if (sheet.isVariant) {
        // Comes after the known keys, so a variant cannot have a variable called `clips` or
        // `origin`. It comes before the check below, so there even `extends` is just a variable.
        sheet.variables[key] = value.Text();
    } else if (key != "extends" && key != "variants" && key != "sheets") {
        // The three keys named above are read by `SpriteLibrary` instead.
        throw std::runtime_error(fmt::format("unknown key '{}'", key));
    }
}

}  // namespace

void SheetSource::Read(const Node& node) {
    for (const auto& [key, value] : node.Entries()) {
        try {
            ReadSetting(*this, key.Text(), value);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            // Errors without a place in the file get that of the key. A `ContentError` passes
            // through unchanged.
            key.Fail(error.what());
        }
    }
}

const Definition* SheetSource::FindSprite(std::string_view spriteName) const {
    // The pointer goes into `sprites` and is lost when that list grows or the sheet is destroyed.
    for (const Definition& sprite : sprites)
        if (sprite.name == spriteName) return &sprite;
    return nullptr;
}

std::vector<std::string> NumberRun(const std::string& first, const std::string& last) {
    const int from = ToInt(first), to = ToInt(last), step = from <= to ? 1 : -1;
    // Numbers are padded when either end starts with 0, to the length of the shorter. `08..11`
    // gives 08, 09, 10, 11, while `0..10` stays unpadded because its first end has a single digit.
    const std::size_t digits =
        first.starts_with('0') || last.starts_with('0') ? std::min(first.size(), last.size()) : 1;
    std::vector<std::string> numbers;
    // Stops one step past the last number, so both ends are included: `3..0` gives 3, 2, 1, 0, and
    // equal ends give one number.
    for (int number = from; number != to + step; number += step)
        numbers.push_back(fmt::format("{:0{}}", number, digits));
    return numbers;
}
