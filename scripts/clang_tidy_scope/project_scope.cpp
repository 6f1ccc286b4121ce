// A clang front-end plugin that clang-tidy loads (scripts/clang_tidy.py): before the checks'
// matchers walk a file's syntax tree, it narrows the walk to the declarations that are not
// in system headers.
//
// A file of ours is about a hundred thousand lines of Qt, QCoro and standard headers once
// preprocessed, and clang-tidy 14 walks all of them although it hides every finding it
// makes there (HeaderFilterRegex, no --system-headers). The walk over those declarations is
// more than half of a file's time. clangd runs the same checks on the same narrowed walk (its
// traversal scope is the main file's declarations); this one keeps the project's headers too,
// so the findings stay those of a whole-tree walk. Declarations that system templates
// instantiate from our types live in the system header's declarations and report nothing.

#include <clang/AST/ASTConsumer.h>
#include <clang/AST/ASTContext.h>
#include <clang/AST/Decl.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendPluginRegistry.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ProjectScope : public clang::ASTConsumer {
public:
    void HandleTranslationUnit(clang::ASTContext &context) override
    {
        const clang::SourceManager &sources = context.getSourceManager();
        std::vector<clang::Decl *> scope;
        for (clang::Decl *decl : context.getTranslationUnitDecl()->decls()) {
            // A declaration a macro of a system header expands in our code is ours: the
            // expansion's place decides, as it does for clang-tidy's own filtering.
            const clang::SourceLocation at = decl->getLocation();
            if (at.isValid() && !sources.isInSystemHeader(at))
                scope.push_back(decl);
        }
        context.setTraversalScope(scope);
    }
};

// Runs before clang-tidy's own consumer, so the scope is set when its matchers start.
class ProjectScopeAction : public clang::PluginASTAction {
protected:
    std::unique_ptr<clang::ASTConsumer> CreateASTConsumer(clang::CompilerInstance &,
                                                          llvm::StringRef) override
    {
        return std::make_unique<ProjectScope>();
    }
    bool ParseArgs(const clang::CompilerInstance &, const std::vector<std::string> &) override
    {
        return true;
    }
    ActionType getActionType() override { return AddBeforeMainAction; }
};

} // namespace

static const clang::FrontendPluginRegistry::Add<ProjectScopeAction>
    registration("velto-project-scope", "walk only the declarations outside system headers");
