#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common_logic/language_manager.h"
#include "common_logic/registry_settings.h"
#include "platform/desktop_locale.h"
#ifndef _WIN32
#include "platform/file_registry.h"
#endif
#include "tests/fakes/memory_registry.h"
#include "tests/support/temp_folder.h"

namespace {

std::string language_file(const std::string& id_element, const std::string& terms) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TermListe>" + id_element + terms +
           "</TermListe>\n";
}

std::string term(const std::string& name, const std::string& label,
                 const std::string& description = "") {
    return "<Term><InternalName>" + name + "</InternalName><Label>" + label +
           "</Label><DescriptionShort>short</DescriptionShort><DescriptionLong>" + description +
           "</DescriptionLong></Term>";
}

std::string language(int id, const std::string& title) {
    return language_file("<ID>" + std::to_string(id) + "</ID>", term("main_title", title));
}

// The files of a folder in the order the directory search returns them, which is the order the
// catalogue visits them in; the tests give the files their roles by that order.
std::vector<std::filesystem::path> files_in_search_order(const TempFolder& folder, int count) {
    for (int i = 0; i < count; ++i) {
        folder.write("lang/f" + std::to_string(i) + ".xml", "");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "lang")) {
        files.push_back(entry.path());
    }
    return files;
}

void write_to(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<int> loaded_ids(const Language::Manager& catalogue) {
    std::vector<int> ids;
    for (const auto& location : catalogue.locations) {
        ids.push_back(location->id);
    }
    return ids;
}

TEST(LanguageCatalogue, WithoutLanguageFolderEveryTextIsItsInternalName) {
    TempFolder folder;
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    catalogue.select_language(1);
    EXPECT_TRUE(catalogue.locations.empty());
    EXPECT_EQ(catalogue.current, nullptr);
    EXPECT_EQ(catalogue.term_label("main_title"), "main_title");
    EXPECT_EQ(catalogue.term_description("proxy_message"), "proxy_message");
}

TEST(LanguageCatalogue, RegistryValueChoosesTheLanguage) {
    struct Case {
        const char* what;
        std::optional<platform::RegistryValue> value;
        bool key_unopenable;
        std::string expected_title;  // empty: the first loaded file's
        const char* desktop_locale = "";
    };
    const std::vector<Case> cases = {
        {"de_2", platform::RegistryValue::of_text("de_2"), false, "Geraete"},
        {"missing value", std::nullopt, false, "Devices"},
        {"de_7, no such file", platform::RegistryValue::of_text("de_7"), false, ""},
        {"not a number", platform::RegistryValue::of_text("de_x"), false, "Devices"},
        {"a number instead of a text", platform::RegistryValue::of_number(2), false, "Devices"},
        {"key cannot be opened", platform::RegistryValue::of_text("de_2"), true, ""},
        // Without a stored text the desktop's locale chooses; a stored one goes first.
        {"missing value, German desktop", std::nullopt, false, "Geraete", "de_DE.UTF-8"},
        {"missing value, English desktop", std::nullopt, false, "Devices", "en_GB.UTF-8"},
        {"a number, German desktop", platform::RegistryValue::of_number(1), false, "Geraete",
         "de_AT"},
        {"en_1 on a German desktop", platform::RegistryValue::of_text("en_1"), false, "Devices",
         "de_DE.UTF-8"},
        {"key cannot be opened, German desktop", std::nullopt, true, "", "de_DE.UTF-8"},
    };
    TempFolder folder;
    folder.write("lang/en.xml", language(1, "Devices"));
    folder.write("lang/de.xml", language(2, "Geraete"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemoryRegistry registry;
        if (c.value) {
            registry.local_machine.ensure_key(tools_key).set_value("language", *c.value);
        }
        registry.local_machine_fails = c.key_unopenable;
        Language::Manager catalogue;
        catalogue.load_language_files(folder.path() / "lang");
        catalogue.select_language(read_language_setting(registry, c.desktop_locale));
        ASSERT_EQ(catalogue.locations.size(), 2u);
        const std::string first_title = catalogue.locations.front()->items.front().label;
        EXPECT_EQ(catalogue.term_label("main_title"),
                  c.expected_title.empty() ? first_title : c.expected_title);
    }
}

#ifndef _WIN32  // the registry in files is the Linux backend
TEST(LanguageCatalogue, MachineWithoutRegistryFileReadsAsMissingValue) {
    using platform::RegistryRoot;
    TempFolder folder;
    // Below a plain file the machine folder cannot be made, as /etc/vandor cannot by a user.
    folder.write("file", "");
    platform::FileRegistry fresh(folder.path() / "file" / "vandor", folder.path() / "user");
    EXPECT_EQ(read_language_setting(fresh, ""), 1);
    EXPECT_FALSE(fresh.write_value(RegistryRoot::local_machine, tools_key, "language",
                                   platform::RegistryValue::of_text("de_2")));
    EXPECT_FALSE(std::filesystem::exists(fresh.file_of(RegistryRoot::local_machine)));

    // A machine file that cannot be read still makes the key unopenable.
    folder.write("machine/registry.reg", "not an export file\n");
    platform::FileRegistry broken(folder.path() / "machine", folder.path() / "user");
    EXPECT_EQ(read_language_setting(broken, "de_DE.UTF-8"), 0);
}
#endif

TEST(LanguageCatalogue, AGermanDesktopLocaleGivesTheGermanCode) {
    struct Case {
        const char* locale;
        const char* code;
    };
    const Case cases[] = {{"de_DE.UTF-8", "de_2"}, {"de", "de_2"},         {"de_CH", "de_2"},
                          {"de.UTF-8", "de_2"},    {"de_DE@euro", "de_2"}, {"en_US.UTF-8", "xx_0"},
                          {"C.UTF-8", "xx_0"},     {"POSIX", "xx_0"},      {"", "xx_0"},
                          {"dee_DE", "xx_0"},      {"fr_FR", "xx_0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(language_code_of_locale(c.locale), c.code) << c.locale;
    }
}

TEST(DesktopMessageLocale, TakesLanguageThenLcAllThenLcMessagesThenLang) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* locale;
    };
    const Case cases[] = {
        {{{"LANGUAGE", "de:en"}, {"LC_ALL", "en_US"}, {"LC_MESSAGES", "fr"}, {"LANG", "it"}}, "de"},
        {{{"LANGUAGE", ""}, {"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "en"}, {"LANG", "en"}},
         "de_AT.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LANG", "de_CH.UTF-8"}}, "de_CH.UTF-8"},
        {{{"LANGUAGE", "::de:en"}, {"LANG", "en_GB.UTF-8"}}, "de"},  // empty entries skipped
        {{{"LANGUAGE", ":"}, {"LANG", "en_GB.UTF-8"}}, "en_GB.UTF-8"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const std::string locale = platform::desktop_message_locale([&](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(locale, c.locale);
    }
}

TEST(LanguageCatalogue, LanguageCodeGivesItsNumberAndOneForNone) {
    EXPECT_EQ(language_id_of_code("de_2"), 2);
    EXPECT_EQ(language_id_of_code("xx_0"), 1);
    EXPECT_EQ(language_id_of_code("en_12abc"), 12);
    EXPECT_EQ(language_id_of_code("de"), 1);
    EXPECT_EQ(language_id_of_code("de_ 3"), 3);
}

TEST(LanguageCatalogue, FileWithoutIdEndsTheScanAndKeepsWhatWasLoaded) {
    TempFolder folder;
    const auto files = files_in_search_order(folder, 3);
    write_to(files[0], language(1, "first"));
    write_to(files[1], language_file("", term("main_title", "no id")));
    write_to(files[2], language(3, "third"));
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    EXPECT_EQ(loaded_ids(catalogue), std::vector<int>{1});
}

TEST(LanguageCatalogue, FileWithoutTermListeEndsTheScan) {
    TempFolder folder;
    const auto files = files_in_search_order(folder, 2);
    write_to(files[0], "<?xml version=\"1.0\"?><Other><ID>5</ID></Other>");
    write_to(files[1], language(1, "never read"));
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    EXPECT_TRUE(catalogue.locations.empty());
}

TEST(LanguageCatalogue, UnparsableFilesAreSkippedAndTheScanGoesOn) {
    TempFolder folder;
    const auto files = files_in_search_order(folder, 4);
    const std::string good = language(1, "good");
    write_to(files[0], good.substr(0, good.size() / 2));  // truncated in the middle of a term
    write_to(files[1], "\xFF\xFE<\0T\0");                 // not XML at all
    write_to(files[2], "");
    write_to(files[3], good);
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    EXPECT_EQ(loaded_ids(catalogue), std::vector<int>{1});
}

TEST(LanguageCatalogue, OnlyVisibleXmlFilesAreLanguageFiles) {
    TempFolder folder;
    folder.write("lang/.hidden.xml", language(7, "hidden"));
    folder.write("lang/notes.txt", language(8, "text"));
    folder.write("lang/sub.xml/inner.xml", language(9, "folder"));
    folder.write("lang/upper.XML", language(4, "upper"));
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    EXPECT_EQ(loaded_ids(catalogue), std::vector<int>{4});
}

TEST(LanguageCatalogue, IdTextIsReadAsALeadingDecimalNumber) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"<ID>  12abc</ID>", 12}, {"<ID>abc</ID>", 0}, {"<ID></ID>", 0}, {"<ID><b>3</b></ID>", 0}};
    for (const auto& [element, id] : cases) {
        SCOPED_TRACE(element);
        TempFolder folder;
        folder.write("lang/a.xml", language_file(element, ""));
        Language::Manager catalogue;
        catalogue.load_language_files(folder.path() / "lang");
        EXPECT_EQ(loaded_ids(catalogue), std::vector<int>{id});
    }
}

TEST(LanguageCatalogue, TermLookupUsesTheFirstOccurrenceAndKeepsEmptyLabels) {
    TempFolder folder;
    folder.write(
        "lang/a.xml",
        language_file("<ID>1</ID>", term("main_title", "first", "first long") +
                                        term("main_title", "second", "second long") +
                                        "<Term><InternalName>no_label</InternalName></Term>" +
                                        term("empty_label", "")));
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    catalogue.select_language(1);
    EXPECT_EQ(catalogue.term_label("main_title"), "first");
    EXPECT_EQ(catalogue.term_description("main_title"), "first long");
    EXPECT_EQ(catalogue.term_label("no_label"), "");
    EXPECT_EQ(catalogue.term_description("no_label"), "");
    EXPECT_EQ(catalogue.term_label("empty_label"), "");
    EXPECT_EQ(catalogue.term_label("missing_term"), "missing_term");
    EXPECT_EQ(catalogue.term_label("MAIN_TITLE"), "MAIN_TITLE");
    ASSERT_EQ(catalogue.current->items.size(), 4u);
    EXPECT_EQ(catalogue.current->items.front().description_short, "short");
    EXPECT_EQ(catalogue.current->items.front().location, catalogue.current);
    EXPECT_EQ(catalogue.current->manager, &catalogue);
}

TEST(LanguageCatalogue, DuplicateIdsStayAndTheFirstIsSelected) {
    TempFolder folder;
    const auto files = files_in_search_order(folder, 2);
    write_to(files[0], language(2, "one"));
    write_to(files[1], language(2, "two"));
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    catalogue.select_language(2);
    EXPECT_EQ(loaded_ids(catalogue), (std::vector<int>{2, 2}));
    EXPECT_EQ(catalogue.term_label("main_title"), "one");
}

// The term's placeholders are replaced in the designed order; the device's texts are inserted
// last, as data, so that nothing a device reports is read as a placeholder.
TEST(LanguageCatalogue, PlaceholdersAreReplacedInTheTermsTextOnly) {
    struct Case {
        std::string text, device_name, device_address, expected;
    };
    const std::vector<Case> cases = {
        {"Device %dn%nlat %da", "Unit A", "", "Device Unit A\nat "},
        {"%dn and %dn", "x%dny", "", "x%dny and x%dny"},
        {"%dn", "%da", "10.0.0.1", "%da"},
        {"%da", "", "%nl", "%nl"},
        {"Open %dn?", "M%nl%nl%fbX%fn", "", "Open M%nl%nl%fbX%fn?"},
        {"%dn at %da%nl", "A%ca%dn", "1%da", "A%ca%dn at 1%da\n"},
        {"%d%dn", "a", "10.0.0.1", "%da"},  // a device text never completes a placeholder
        {"Save %ca Exit", "", "", "Save & Exit"},
        {"%DN %xx %d %", "A", "B", "%DN %xx %d %"},
        {"%nl%nl", "", "", "\n\n"},
    };
    Language::Manager catalogue;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        catalogue.device_name = c.device_name;
        catalogue.device_address = c.device_address;
        EXPECT_EQ(catalogue.render_term_text(c.text), c.expected);
    }
}

TEST(LanguageCatalogue, MissingTermIsReturnedWithoutRendering) {
    TempFolder folder;
    folder.write("lang/a.xml", language(1, "Devices %dn"));
    Language::Manager catalogue;
    catalogue.load_language_files(folder.path() / "lang");
    catalogue.select_language(1);
    catalogue.device_name = "VRX";
    EXPECT_EQ(catalogue.term_label("main_title"), "Devices VRX");
    EXPECT_EQ(catalogue.term_label("%dn_missing"), "%dn_missing");
}

TEST(LanguageCatalogue, InstanceIsTheNewestManager) {
    Language::Manager first;
    EXPECT_EQ(&Language::Manager::instance(), &first);
    {
        Language::Manager second;
        EXPECT_EQ(&Language::Manager::instance(), &second);
    }
    Language::Manager& made = Language::Manager::instance();
    EXPECT_NE(&made, &first);
    EXPECT_TRUE(made.locations.empty());
}

}  // namespace
