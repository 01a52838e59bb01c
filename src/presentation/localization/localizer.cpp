/*
 * Turns string keys into display text. Both GetLocalizedString overloads here go through
 * InternalGetString, which loads the table on the first lookup by way of GetLangTable and
 * LoadLanguageFiles; the one with parameters then counts the placeholders and fills them in. All
 * lookups share one instance holding the active code, the merged table and the loaded flag.
 * Loading can itself change the active code, when it falls back to the default language.
 */
#include "presentation/localization/localizer.h"

#include "engine/content/content_root.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Quor::Localization {

namespace {

std::string ToUpper(std::string text) {
    // Works byte by byte; the unsigned char parameter matters because std::toupper is undefined
    // for negative values, which UTF-8 bytes can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::filesystem::path LanguageFolder(std::string_view languageCode) {
    return Engine::Content::Root() / "Resources" / std::string(Localizer::LanguagePath) / std::string(languageCode);
}

// The text files of a language folder, in name order.
std::vector<std::filesystem::path> LanguageFiles(std::string_view languageCode) {
    std::vector<std::filesystem::path> files;
    // An empty code would otherwise name the parent folder of all languages.
    if (languageCode.empty()) return files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception, so a missing language looks like one without files.
    for (const auto& entry : std::filesystem::directory_iterator(LanguageFolder(languageCode), error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, and the first definition of a key wins on loading, so
    // sorting makes that winner the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

Localizer::Localizer() : activeLanguageCode(Engine::Storage::Prefs().GetString(SavedLanguageKey)) {}

Localizer& Localizer::Instance() {
    static Localizer instance;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("Localizer", [] { instance.Reset(); }), true);
    return instance;
}

void Localizer::Reset() {
    // Returns to the saved code. GetLangTable changes the active code in memory only, so a
    // language chosen there is lost here unless it was also saved.
    activeLanguageCode = Engine::Storage::Prefs().GetString(SavedLanguageKey);
    langTable.clear();
    tableLoaded = false;
}

bool Localizer::CheckLanguageSupport(std::string_view languageCode) const {
    // Support takes both files on disk and an exact, case-sensitive entry in the list: "EN" can
    // pass, "en" cannot.
    if (LanguageFiles(languageCode).empty()) return false;
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), languageCode) != supportedLanguages.end();
}

const std::map<std::string, std::string, std::less<>>& Localizer::GetLangTable(std::string_view newLanguageCode) {
    std::string code(newLanguageCode);
    // An unsupported or empty request keeps the active language: asking for "" while "EN" is
    // active reloads "EN".
    if (CheckLanguageSupport(code)) activeLanguageCode = code;
    else code = activeLanguageCode;
    if (code.empty()) {
        // The desktop build has no device language of its own: English.
        code = std::string(DefaultLanguage);
        activeLanguageCode = code;
    }
    langTable = LoadLanguageFiles(code);
    // Set even when the table came back empty, so a failed load is not repeated on every lookup.
    tableLoaded = true;
    return langTable;
}

std::map<std::string, std::string, std::less<>> Localizer::LoadLanguageFiles(const std::string& languageCode) {
    std::vector<std::filesystem::path> files = LanguageFiles(languageCode);
    if (files.empty()) {
        // Changed before the retry so that the getter and the error messages name the language
        // actually used. The retry goes one level deep at most, since a second failure is for the
        // default language and returns the empty table.
        activeLanguageCode = std::string(DefaultLanguage);
        // No English files either: an empty table, every lookup reports its key.
        if (languageCode == DefaultLanguage) {
            Engine::Log::Error("No string tables found in {0}", LanguageFolder(languageCode).string());
            return {};
        }
        return LoadLanguageFiles(activeLanguageCode);
    }
    std::map<std::string, std::string, std::less<>> table;
    for (const auto& file : files) {
        std::optional<std::string> text = Engine::Content::ReadText(file);
        // Exceptions are turned off: malformed text gives a discarded value and an unreadable file
        // a null one, and both fail the object test below.
        nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!parsed.is_object()) {
            Engine::Log::Error("String table {0} is not a JSON object; skipped", file.string());
            continue;
        }
        for (const auto& [key, value] : parsed.items()) {
            if (!value.is_string()) {
                Engine::Log::Error("String table {0}: the entry \"{1}\" is not a text; skipped", file.string(), key);
                continue;
            }
            // emplace leaves an existing entry untouched. Only repeats across files get here, as a
            // parsed object holds each key once.
            if (!table.emplace(key, value.get<std::string>()).second)
                Engine::Log::Error("String table {0}: the key \"{1}\" is defined twice; the first stays", file.string(), key);
        }
    }
    return table;
}

std::string Localizer::InternalGetString(std::string_view key) {
    if (key.empty()) {
        Engine::Log::Warning("StringKey is empty!");
        return {};
    }
    // The empty code asks for the active language, or the default when none was saved.
    if (!tableLoaded) GetLangTable({});
    if (auto found = langTable.find(key); found != langTable.end()) return found->second;
    std::string message = fmt::format("Localization Error: No entry found for key \"{}\" in language \"{}\".", key,
                                      activeLanguageCode);
    if (key.back() == ' ') message += " Key ends with space, is this intentional?";
    Engine::Log::Error("{0}", message);
    return "-" + std::string(key) + "-";
}

std::string Localizer::GetLocalizedString(std::string_view key, bool toUpperCase) {
    std::string text = Instance().InternalGetString(key);
    // A missing key's marker is upper-cased too: "menu" gives "-MENU-".
    return toUpperCase ? ToUpper(std::move(text)) : text;
}

std::string Localizer::GetLocalizedString(std::string_view key, const std::vector<std::string>& params,
                                          bool toUpperCase) {
    std::string text = Instance().InternalGetString(key);
    int expected = CountPlaceholders(text);
    if (expected != static_cast<int>(params.size()))
        Engine::Log::Warning("String param mismatch for {0}, string expected {1} params", key, expected);
    std::string formatted = FormatComposite(text, params);
    // Upper-casing comes after formatting, so the inserted arguments are changed as well.
    return toUpperCase ? ToUpper(std::move(formatted)) : formatted;
}

// Counts occurrences, not distinct indexes: "{0} and {0}" gives 2.
int Localizer::CountPlaceholders(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '{') {
            ++i;
            continue;
        }
        std::size_t run = 0;
        while (i < text.size() && text[i] == '{') ++run, ++i;
        // Pairs of braces are escapes, so only an odd run leaves one that opens a placeholder:
        // "{{0}" counts 0, "{{{0}" counts 1.
        if (run % 2 == 1 && i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++count;
    }
    return count;
}

std::string Localizer::FormatComposite(std::string_view text, const std::vector<std::string>& params) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '}') {
            // A doubled brace gives one; a single closing brace is also kept as text.
            if (i + 1 < text.size() && text[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = text.find('}', i);
        std::string_view item = close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
        std::size_t digits = 0;
        while (digits < item.size() && std::isdigit(static_cast<unsigned char>(item[digits]))) ++digits;
        std::size_t index = 0;
        // At most six digits keeps std::stoul within range; a longer index is treated like one
        // without an argument.
        bool valid = digits > 0 && digits <= 6;
        if (valid) index = std::stoul(std::string(item.substr(0, digits)));
        if (!valid || index >= params.size()) {
            // A text that needs more arguments than given keeps the placeholder as written.
            Engine::Log::Error("Cannot format \"{0}\": placeholder {1} has no argument", text,
                               close == std::string_view::npos ? text.substr(i) : text.substr(i, close - i + 1));
            // With no closing brace the rest of the text is copied unchanged and formatting ends.
            if (close == std::string_view::npos) {
                out.append(text.substr(i));
                break;
            }
            out.append(text.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string value = params[index];
        std::string_view rest = item.substr(digits);
        // Alignment: ",N" pads on the left, ",-N" on the right; a format part
        // after ':' has no meaning for arguments that are already text.
        if (!rest.empty() && rest.front() == ',') {
            // Takes what lies between the comma and the colon: for ",5:N" the colon is at 2, so
            // the length is 1 and the width "5".
            std::string_view width = rest.substr(1, rest.find(':') == std::string_view::npos ? std::string_view::npos
                                                                                             : rest.find(':') - 1);
            bool left = !width.empty() && width.front() == '-';
            if (left) width.remove_prefix(1);
            // A width that is not one to four digits is ignored, and the argument goes in
            // unpadded.
            if (!width.empty() && width.size() <= 4 &&
                std::all_of(width.begin(), width.end(), [](unsigned char d) { return std::isdigit(d); })) {
                std::size_t pad = std::stoul(std::string(width));
                // Sizes are in bytes. With "42", "{0,5}" adds three spaces before it and "{0,-5}"
                // three after; a longer value is never cut.
                if (value.size() < pad) {
                    if (left) value.append(pad - value.size(), ' ');
                    else value.insert(0, pad - value.size(), ' ');
                }
            }
        }
        // The argument is not scanned again, so braces inside it appear as they are.
        out += value;
        i = close;
    }
    return out;
}

}  // namespace Quor::Localization
