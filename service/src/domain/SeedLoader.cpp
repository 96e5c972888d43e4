// Absent files count as empty so the service runs while the catalogue is being written.
#include "domain/SeedLoader.h"

#include "domain/ClinicSeedParser.h"
#include "domain/HelpSeedParser.h"
#include "domain/NamesSeedParser.h"
#include "domain/PsychSeedParser.h"
#include "domain/TechniqueSeedParser.h"

namespace qc::domain {

// store_ is a reference, so the store must outlive the loader.
SeedLoader::SeedLoader(store::CatalogueStore& store, std::filesystem::path directory)
    : store_(store), directory_(std::move(directory)) {}

// The technique parser runs even when there are no technique files. Each other parser runs only
// when its file was read, which is how an absent file ends up as an empty vector.
SeedData SeedLoader::parse(const SeedFiles& files) {
    SeedData seed;
    TechniqueSeedParser::parse(files.techniques, seed);
    if (files.psychCards) PsychSeedParser::parse(*files.psychCards, seed);
    if (files.names) NamesSeedParser::parse(*files.names, seed);
    if (files.clinic) ClinicSeedParser::parse(*files.clinic, seed);
    if (files.help) HelpSeedParser::parse(*files.help, seed);
    return seed;
}

// A missing folder returns a message without touching the store. A SeedError from parse is thrown
// before replaceCatalogue, so a broken seed leaves the stored catalogue and its hash as they were.
std::string SeedLoader::sync() {
    SeedFolder folder(directory_);
    if (!folder.exists()) {
        return "seed folder " + directory_.string() + " not found; catalogue left as it is";
    }
    auto files = folder.read();
    // A matching hash skips both parsing and writing. Any change to a file's name or content, or
    // to the loader version, triggers a full replacement.
    if (store_.seedHash() == files.hash) return "catalogue up to date";
    auto seed = parse(files);
    store_.replaceCatalogue(seed, files.hash);
    return "catalogue loaded: " + std::to_string(seed.techniques.size()) + " techniques, " +
           std::to_string(seed.psychCards.size()) + " psych cards, " +
           std::to_string(seed.names.size()) + " names, " + std::to_string(seed.clinic.size()) +
           " clinic problems, " + std::to_string(seed.help.size()) + " help sections";
}

}  // namespace qc::domain
