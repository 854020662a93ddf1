/*
 * Checks each sibling's declared file keys against what its renderer actually writes for each
 * master project field, and that values edited in a file can be taken back into the master
 * project. A sample project gives every field a value. Changing one field to a second value and
 * rendering over the first output shows which keys that field drives. compareFileKeys lists the
 * declared keys with their values, and adoptFileValues takes chosen ones back into a project, or
 * none of them when one is refused.
 */
#include "App/MasterProjectFields.h"
#include "App/ProjectEditing.h"
#include "App/SiblingFileAdoption.h"
#include "Ini/IniSettings.h"
#include "Siblings/SiblingTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using App::FieldKind;
using App::MasterProjectField;
using App::ProjectParms;

// An absolute folder path for the build platform: a drive path on Windows and a root path
// elsewhere.
std::string folder(const std::string& name) {
#ifdef _WIN32
    return "D:\\" + name;
#else
    return "/data/" + name;
#endif
}

// A value of the field's kind; `other` gives a second, different one.
void setSample(const MasterProjectField& field, ProjectParms& p, bool other) {
    // The tag joins the field's section and key with the variant, so each Folder and File field
    // gets a value that no other field or variant shares; section S and key K give S_K_a and
    // S_K_b.
    const std::string tag = std::string(field.section) + "_" + field.key + (other ? "_b" : "_a");
    switch (field.kind) {
    // Use fields are left as they are; sampleProject sets them itself.
    case FieldKind::Use:
        break;
    case FieldKind::Flag:
        field.flag(p) = other;
        break;
    case FieldKind::Number:
        // Within the field's range: every number field's holds least + 7.
        field.number(p) = field.range.least + (other ? 7 : 6);
        break;
    case FieldKind::Type:
        field.number(p) = other ? 9 : 4;
        break;
    case FieldKind::Name:
        field.text(p) = other ? "Other Survey" : "North Sea 3D";
        break;
    case FieldKind::Folder:
        field.text(p) = folder(tag);
        break;
    case FieldKind::File:
        field.text(p) = folder(tag) + ".txt";
        break;
    }
}

ProjectParms sampleProject() {
    ProjectParms p;
    for (const MasterProjectField& field : App::masterProjectFields()) {
        // Every Use flag is switched on and every other field gets its first sample value.
        if (field.kind == FieldKind::Use)
            field.flag(p) = true;
        else
            setSample(field, p, false);
    }
    return p;
}

std::string render(const App::SiblingEntry& entry, const ProjectParms& p,
                   const std::string& existing) {
    std::string text;
    // The render is checked, but its text is returned even when it failed, so the later
    // comparisons still run.
    EXPECT_TRUE(entry.render(p, existing, text).ok());
    return text;
}

// Section.Key -> value of every key of a file.
std::map<std::string, std::string> keysOf(const std::string& text) {
    // Each value is stored under Section.Key, the same form that fieldName and the declared keys
    // build.
    const Ini::IniSettings ini(Ini::IniSettings::FileBytes{text});
    std::map<std::string, std::string> keys;
    for (const std::string& section : ini.sectionNames())
        for (const std::string& key : ini.keyNames(section))
            keys[section + "." + key] = ini.readString(section, key);
    return keys;
}

// A value the input rules refuse for a field of the kind.
std::string refusedValue(FieldKind kind) {
    // Every kind not listed, including Name, Folder and File, gets a relative path.
    switch (kind) {
    case FieldKind::Flag:
        return "maybe";
    case FieldKind::Number:
        return "-5";
    case FieldKind::Type:
        return "99";
    default:
        return "relative/path";
    }
}

bool sameProject(const ProjectParms& a, const ProjectParms& b) {
    // Only the fields in the master field table are compared.
    for (const MasterProjectField& field : App::masterProjectFields())
        if (!field.same(a, b))
            return false;
    return true;
}

std::string fieldName(const MasterProjectField& field) {
    return std::string(field.section) + "." + field.key;
}

// Every key a field changes in a sibling's file is declared as coming from it, and every key
// declared as written as it is holds the field's value.
TEST(SiblingFileKeys, DeclareEveryKeyTheFieldTableWrites) {
    const ProjectParms base = sampleProject();
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile())
            continue;
        SCOPED_TRACE(App::siblingName(entry.number));
        const auto declared = Siblings::siblingFileKeys(entry.number);
        // The first render starts from no existing text. Later renders go over it, so only the
        // changed field can alter keys.
        const std::string written = render(entry, base, {});
        const auto before = keysOf(written);
        for (const MasterProjectField& field : App::masterProjectFields()) {
            if (field.kind == FieldKind::Use)
                continue;
            SCOPED_TRACE(fieldName(field));
            ProjectParms changed = base;
            // Only this field is moved, to its second sample value.
            setSample(field, changed, true);
            // Rendering over the first output keeps everything that the changed field does not
            // drive.
            const auto after = keysOf(render(entry, changed, written));
            std::set<std::string> expected;
            for (const App::SiblingFileKey& key : declared) {
                if (fieldName(field) == std::string(key.fieldSection) + "." + key.fieldKey)
                    expected.insert(std::string(key.section) + "." + key.key);
            }
            // found holds the keys that are new or whose value changed; keys the second render
            // drops are not counted.
            std::set<std::string> found;
            for (const auto& [name, value] : after) {
                if (!before.contains(name) || before.at(name) != value)
                    found.insert(name);
            }
            // The keys that changed must be exactly the declared keys tied to this field, with
            // none missing and none extra.
            EXPECT_EQ(found, expected);
        }
        // With the file and the baseline both set to the first render, each declared key is listed
        // with its written value.
        for (const App::FileKeyValue& value : App::compareFileKeys(declared, written, written)) {
            if (value.key->source != App::KeySource::AsIs)
                continue;
            SCOPED_TRACE(value.name());
            ProjectParms taken;
            // Reading the written text back into an empty project must give no error and must give
            // the field the value it has in the base project.
            ASSERT_EQ(App::assignFieldText(*value.field, value.written, taken), "");
            EXPECT_TRUE(value.field->same(taken, base));
        }
    }
}

// A file changed by hand in any key written as it is (as another project would write it) gives,
// once its values are taken back, the master project that writes that file unchanged; a value
// the input rules refuse changes nothing.
TEST(SiblingFileKeys, AdoptingAHandEditGivesTheProjectThatWritesTheFile) {
    const ProjectParms base = sampleProject();
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile())
            continue;
        const auto declared = Siblings::siblingFileKeys(entry.number);
        const std::string written = render(entry, base, {});
        for (const App::FileKeyValue& key : App::compareFileKeys(declared, written, written)) {
            if (key.key->source != App::KeySource::AsIs)
                continue;
            SCOPED_TRACE(App::siblingName(entry.number) + " " + key.name());
            ProjectParms other = base;
            setSample(*key.field, other, true);
            // edited is the file as another project, with this field changed, would write it.
            const std::string edited = render(entry, other, written);

            // edited is compared against the first render, so only the values that moved are
            // marked as differing.
            const auto values = App::compareFileKeys(declared, edited, written);
            std::vector<App::FileKeyValue> chosen;
            // Only keys that may be taken back and whose value differs are chosen.
            std::ranges::copy_if(values, std::back_inserter(chosen), [](const auto& value) {
                return value.adoptable() && value.differs();
            });
            ASSERT_FALSE(chosen.empty());
            ProjectParms project = base;
            // A false result means success; the project with the values taken back must then write
            // edited unchanged.
            ASSERT_FALSE(App::adoptFileValues(project, chosen, values));
            EXPECT_EQ(render(entry, project, edited), edited);

            // One chosen value is replaced by one that the input rules refuse.
            chosen.front().inFile = refusedValue(chosen.front().field->kind);
            ProjectParms kept = base;
            // The refusal names the field's key and leaves kept equal to base, so none of the
            // other chosen values are applied either.
            EXPECT_EQ(App::adoptFileValues(kept, chosen, values).key, chosen.front().field->key);
            EXPECT_TRUE(sameProject(kept, base));
        }
    }
}

// A key made from the master project is listed, never taken back.
TEST(SiblingFileKeys, ADerivedKeyIsNotTakenBack) {
    // ExportFile in Thornet's EXPORT section is made from the master project rather than written
    // as it is.
    const auto declared = Siblings::siblingFileKeys(App::SiblingNumber::Thornet);
    const auto values = App::compareFileKeys(declared, "[EXPORT]\nExportFile=/x/y\n", "");
    const auto derived = std::ranges::find(values, "EXPORT.ExportFile", &App::FileKeyValue::name);
    ASSERT_NE(derived, values.end());
    EXPECT_FALSE(derived->adoptable());
    ProjectParms project = sampleProject();
    // Asking to adopt it anyway gives notAdoptableText and leaves the project as it was.
    EXPECT_EQ(App::adoptFileValues(project, std::span(&*derived, 1)).error, App::notAdoptableText);
    EXPECT_TRUE(sameProject(project, sampleProject()));
}

} // namespace
