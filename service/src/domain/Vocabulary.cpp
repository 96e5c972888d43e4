// The families' order here is the order the library shows its lens groups in.
#include "domain/Vocabulary.h"

#include <algorithm>

namespace qc::domain {

// Built once on the first call as a function-local static and shared by reference. categoryRank
// numbers categories in this order, so reordering families or their categories changes the
// category ids the seed parser assigns.
const std::vector<LensFamily>& Vocabulary::lensFamilies() {
    static const std::vector<LensFamily> families = {
        {"Structural Forces",
         "#f97316",
         {"Plot Mechanics", "Revelation and Logic", "Time Manipulation", "Narrative Framing",
          "Theme Integration", "Symbolic Logic and Meaning", "Narrative Authority",
          "Point of View Control", "Narrative Energy"}},
        {"Language and Sound",
         "#7c3aed",
         {"Story Rhythm", "Pattern and Echo", "Metaphor Craft", "Dialogue Craft",
          "Prose and Language", "Voice and Style", "Humour Techniques"}},
        {"Atmosphere and Mood",
         "#16a34a",
         {"Worldbuilding Delivery", "Symbolism", "Motif Craft", "Tone and Mood", "Atmosphere",
          "Sensory Immersion"}},
        {"Scene Function",
         "#6b7280",
         {"Scene Construction", "Scene Transitions", "Scene Energy", "Conflict Systems"}},
        {"Reader Experience",
         "#2563eb",
         {"Stakes Design", "Mystery and Obfuscation", "Dramatic Irony and Knowledge",
          "Tension and Suspense", "Pacing Control", "Foreshadowing and Revelation",
          "Reader Psychology / Perception", "Irony", "Information Management"}},
        {"Character Mind and Body", "#ec4899", {"Character Formation", "Character Psychology"}},
        {"Emotional Architecture",
         "#dc2626",
         {"Relationship Dynamics", "Power Dynamics", "Intimacy Mechanics", "Emotional Flow Design",
          "Emotional Beats", "Interaction Dynamics"}},
        {"Narrative Architecture",
         "#92400e",
         {"Prose & Texture", "Psychological / Internal", "Thematic Engine"}},
    };
    return families;
}

// Scans families in order and returns the colour of the first one that lists the category, so
// "Irony" gives "#2563eb". An unknown category gets the fallback grey.
std::string Vocabulary::categoryColour(std::string_view category) {
    for (const auto& family : lensFamilies()) {
        if (contains(family.categories, category)) return family.colour;
    }
    return fallbackColour();
}

std::string Vocabulary::familyColour(std::string_view family) {
    // An unknown family name also gets the fallback grey.
    auto index = familyIndex(family);
    return index ? lensFamilies()[*index].colour : fallbackColour();
}

// Linear search by exact, case-sensitive name; returns nullopt when no family matches.
std::optional<std::size_t> Vocabulary::familyIndex(std::string_view family) {
    const auto& families = lensFamilies();
    for (std::size_t i = 0; i < families.size(); ++i) {
        if (families[i].name == family) return i;
    }
    return std::nullopt;
}

// rank keeps counting across families rather than restarting, so each position is distinct: "Plot
// Mechanics" is 0, and "Story Rhythm", first of the second family, is 9.
std::optional<std::size_t> Vocabulary::categoryRank(std::string_view category) {
    std::size_t rank = 0;
    for (const auto& family : lensFamilies()) {
        for (const auto& name : family.categories) {
            if (name == category) return rank;
            ++rank;
        }
    }
    return std::nullopt;
}

// The seed parser accepts only these exact strings for storyStage, and it checks difficultyTier,
// pacingDelta and cognitiveLoad against the lists below in the same way.
const std::vector<std::string>& Vocabulary::stages() {
    static const std::vector<std::string> values = {"Development", "Structure", "Refining",
                                                    "Polishing"};
    return values;
}

const std::vector<std::string>& Vocabulary::tiers() {
    static const std::vector<std::string> values = {"Beginner", "Intermediate", "Advanced"};
    return values;
}

const std::vector<std::string>& Vocabulary::pacingDeltas() {
    static const std::vector<std::string> values = {"Acceleration", "Static", "Deceleration"};
    return values;
}

const std::vector<std::string>& Vocabulary::cognitiveLoads() {
    static const std::vector<std::string> values = {"High", "Medium", "Low"};
    return values;
}

// Each area pairs a lower-case slug with its display label and its colour, kept in this order.
const std::vector<SeaArea>& Vocabulary::seaAreas() {
    static const std::vector<SeaArea> areas = {
        {"surface", "Surface", "#0ea5e9"},
        {"current", "Current", "#0369a1"},
        {"depths", "Depths", "#0369a1"},
        {"abyss", "Abyss", "#1e40af"},
    };
    return areas;
}

const std::vector<std::string>& Vocabulary::psychLevels() {
    static const std::vector<std::string> values = {"Anchor", "Mid-Level", "Terminal",
                                                    "Counterweight"};
    return values;
}

const std::vector<std::string>& Vocabulary::psychIntensities() {
    static const std::vector<std::string> values = {"Latent", "Active", "Consuming", "Erupting"};
    return values;
}

// Compares each std::string with the string_view byte for byte. An empty list always gives false.
bool Vocabulary::contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace qc::domain
