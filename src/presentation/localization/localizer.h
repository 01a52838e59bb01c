#pragma once
// Localizer: every visible text is looked up by key in the string table of
// the active language. The tables are the text files of the resource folder
// "Localization/" + language code, each a flat JSON object from key to text;
// all files of one language are merged. The table loads on the first lookup.

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::Localization {

class Localizer {
public:
    static constexpr std::string_view SavedLanguageKey = "LanguageKey";
    static constexpr std::string_view LanguagePath = "Localization/";
    static constexpr std::string_view DefaultLanguage = "EN";

    static Localizer& Instance();

    // The text of the key. An empty key warns and gives ""; a missing key
    // logs an error and gives "-" + key + "-".
    static std::string GetLocalizedString(std::string_view key, bool toUpperCase = false);
    // The text formatted with the arguments ({0}, {1}, ...); a placeholder
    // count that differs from the argument count warns and formats anyway.
    static std::string GetLocalizedString(std::string_view key, const std::vector<std::string>& params,
                                          bool toUpperCase = false);
    // One to four arguments of any type, each in its default text form.
    template <class... Params>
        requires(sizeof...(Params) >= 1 && sizeof...(Params) <= 4)
    static std::string GetLocalizedString(std::string_view key, const Params&... params) {
        return GetLocalizedString(key, std::vector<std::string>{fmt::format("{}", params)...}, false);
    }

    const std::string& GetActiveLanguageCode() const { return activeLanguageCode; }
    bool CheckLanguageSupport(std::string_view languageCode) const;
    // Loads the table of the code when supported, else of the active code,
    // else of the device language (English when that is not supported).
    const std::map<std::string, std::string, std::less<>>& GetLangTable(std::string_view newLanguageCode);
    // Forgets the loaded table and the active language (Runtime::Reset, content reload).
    void Reset();

    // The number of "{digit" placeholders, escaped "{{" not counted.
    static int CountPlaceholders(std::string_view text);
    // Composite formatting: {index[,alignment][:format]} with "{{" and "}}" as braces.
    static std::string FormatComposite(std::string_view text, const std::vector<std::string>& params);

private:
    Localizer();
    std::string InternalGetString(std::string_view key);
    std::map<std::string, std::string, std::less<>> LoadLanguageFiles(const std::string& languageCode);

    std::string activeLanguageCode;
    std::map<std::string, std::string, std::less<>> langTable;
    bool tableLoaded = false;
    std::vector<std::string> supportedLanguages{std::string(DefaultLanguage)};
};

}  // namespace Quor::Localization
