// Filled templates: translated first, the values put in after, each once and as given.
#include <gtest/gtest.h>

#include "platform/Translatable.h"

namespace {

std::string French(std::string_view text)
{
    if (text == "Cannot open \"%1\": %2")
        return "Impossible d'ouvrir « %1 » : %2";
    if (text == "%1 holds %2, not %3")
        return "%3 : non, %1 contient %2";
    return std::string(text);
}

struct TranslatorScope {
    explicit TranslatorScope(k7t::TextTranslator translator) { k7t::SetTextTranslator(translator); }
    ~TranslatorScope() { k7t::SetTextTranslator(nullptr); }
};

TEST(Translatable, ValuesGoIntoTheTranslatedTemplateUntranslated)
{
    EXPECT_EQ(k7t::Translated("Cannot open \"%1\": %2", {"/tmp/a.zcf", "Is a directory"}),
              "Cannot open \"/tmp/a.zcf\": Is a directory");
    const TranslatorScope french(French);
    EXPECT_EQ(k7t::Translated("Cannot open \"%1\": %2", {"/tmp/a.zcf", "Is a directory"}),
              "Impossible d'ouvrir « /tmp/a.zcf » : Is a directory");
    // A translation may reorder the marks.
    EXPECT_EQ(k7t::Translated("%1 holds %2, not %3", {"x.csv", "the INT list", "the WX list"}),
              "the WX list : non, x.csv contient the INT list");
}

TEST(Translatable, MarksInsideValuesAndMissingValuesStay)
{
    // A file named "%2.zcf" keeps its name; a mark without a value stays as written.
    EXPECT_EQ(k7t::Translated("Cannot open \"%1\": %2", {"/tmp/%2.zcf", "%1"}), "Cannot open \"/tmp/%2.zcf\": %1");
    EXPECT_EQ(k7t::Translated("%1 of %2, 100%", {"3"}), "3 of %2, 100%");
    EXPECT_EQ(k7t::Translated("", {"x"}), "");
}

}  // namespace
