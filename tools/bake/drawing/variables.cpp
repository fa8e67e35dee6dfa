/*
 * Fills variables into texts and works out sums. Substitute walks from one $ to the next, cutting
 * off what it has read, and hands bracketed choices to TakeChoice, which calls it back for the
 * chosen value. Evaluate is separate: its Calculator eats the text from the front, with one method
 * for each level of precedence.
 */
#include "bake/drawing/variables.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

/// A recursive-descent reader of sums. A mistake gives NaN, which spreads to the result.
class Calculator {
public:
    explicit Calculator(std::string_view text) : rest(text) {}

    std::optional<double> Run() {
        const double value = Sum();
        // Text left over means that it was not a sum, and so does a space, since none are skipped.
        // Dividing by 0 ends here too, as infinity or NaN.
        return rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    bool Take(char sign) {
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
                // The flag covers what has been read so far: 7/2 is 3 and 7/2.0 is 3.5, but
                // 7/2+0.5 has already rounded to 3 when the point appears.
                if (!sawFraction) value = std::floor(value);
            } else if (Take('%')) {
                const double period = Term();
                // The result takes the sign of the period, so -1%4 is 3.
                value -= period * std::floor(value / period);
            } else {
                return value;
            }
        }
    }

    double Term() {
        if (Take('-')) return -Term();
        if (Take('+')) return Term();
        if (Take('(')) {
            const double value = Sum();
            return Take(')') ? value : NAN;
        }
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789."));
        // Stays NaN when there is no number to read, because from_chars leaves the value alone on
        // failure.
        double value = NAN;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        sawFraction |= digits.find('.') != digits.npos;
        rest.remove_prefix(digits.size());
        return value;
    }

    std::string_view rest;
    bool sawFraction = false;
};

const std::string& ValueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) throw std::runtime_error("the variable $" + std::string(name) + " is not set");
    return found->second;
}

/// Takes `[a,b,c]` off the front of a text and answers the value for the current frame.
std::string TakeChoice(std::string_view& text, const Variables& variables) {
    std::vector<std::string_view> choices;
    std::size_t start = 1;
    for (std::size_t i = 0, depth = 0; i < text.size(); ++i) {
        depth += text[i] == '[';
        // Only commas at the outer level split, so a nested `$[a,$[b,c]]` has two choices.
        if (depth == 1 && (text[i] == ',' || text[i] == ']')) {
            // The closing bracket also adds a choice, so the list is not empty when the frame is
            // divided by its size.
            choices.push_back(text.substr(start, i - start));
            start = text.find_first_not_of(' ', i + 1);
        }
        if (text[i] == ']' && --depth == 0) {
            text.remove_prefix(i + 1);
            const auto index = variables.find(kFrameIndexVariable);
            const std::size_t frame = index == variables.end() ? 0 : std::stoul(index->second);
            // Frames past the end start again: frame 4 of 3 choices takes the second. Only the
            // chosen text is substituted, so an unset variable in another choice does not throw.
            return Substitute(choices[frame % choices.size()], variables);
        }
    }
    throw std::runtime_error("$[ is not closed");
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t sign; (sign = text.find('$')) != text.npos;) {
        // Finished text moves to the result and is not read again, so a $ inside a variable's
        // value stays as it is.
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        if (text.starts_with('[')) {
            result += TakeChoice(text, variables);
        } else if (text.starts_with('{')) {
            const std::size_t end = text.find('}');
            if (end == text.npos) throw std::runtime_error("${ is not closed");
            result += ValueOf(text.substr(1, end - 1), variables);
            text.remove_prefix(end + 1);
        } else {
            std::size_t end = 0;
            // Takes the longest name it can, so a letter straight after a variable needs the form
            // with braces.
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            // A $ with no name after it is kept as a plain character.
            result += end == 0 ? "$" : ValueOf(text.substr(0, end), variables);
            text.remove_prefix(end);
        }
    }
    return result += text;
}

std::optional<double> Evaluate(std::string_view sum) {
    return Calculator(sum).Run();
}
