# cmake -DVERIFICATEUR=<VerifierCouches.cmake> -DTRAVAIL=<scratch folder> -P TesterVerifierCouches.cmake
# The layer check run on small source trees made here, each of one file with one
# include: an include the layers allow must pass, one they forbid must fail and
# name its file, so that a check grown too lenient shows here and not in a merge.

cmake_minimum_required(VERSION 3.25)

# file | include | verdict
set(cas
  "joints/Aide.cpp|commun/FPti.h|accepte"
  "joints/Aide.cpp|commun/demarrage/About.h|accepte"
  "joints/Aide.cpp|platform/IniFile.h|accepte"
  "joints/Aide.cpp|joints/TPanel.h|accepte"
  "app/main.cpp|graph/GrapheDesLiaisons.h|accepte"
  "app/main.cpp|presentation/Presentation.h|accepte"
  "graph/GrapheDesLiaisons.h|diagram/SchemaCinematique.h|accepte"
  "colouring/Coloriage.h|commun/FPti.h|accepte"
  "commun/FPti.h|platform/Bitmap.h|accepte"
  "joints/Aide.cpp|<commun/FPti.h>|accepte"
  "diagram/SchemaCinematique.cpp|<QDir>|accepte"
  "platform/TImage.h|<sys/stat.h>|accepte"
  "joints/Aide.cpp|graph/GrapheDesLiaisons.h|refuse"
  "joints/Aide.h|diagram/SchemaCinematique.h|refuse"
  "joints/Aide.cpp|colouring/Coloriage.h|refuse"
  "joints/Aide.cpp|presentation/Presentation.h|refuse"
  "joints/main.cpp|app/Principale.h|refuse"
  "app/main.cpp|joints/Aide.h|refuse"
  "graph/GrapheDesLiaisons.h|joints/Aide.h|refuse"
  "graph/GrapheDesLiaisons.h|app/Principale.h|refuse"
  "diagram/SchemaCinematique.h|graph/GrapheDesLiaisons.h|refuse"
  "colouring/Coloriage.h|presentation/Presentation.h|refuse"
  "commun/FPti.h|diagram/SchemaCinematique.h|refuse"
  "platform/TImage.h|commun/FPti.h|refuse"
  "diagram/SchemaCinematique.cpp|<graph/GrapheDesLiaisons.h>|refuse"
  "platform/TImage.h|<commun/FPti.h>|refuse"
  "joints/Aide.cpp|Aide.h|refuse"
  "joints/Aide.cpp|inconnu/Inconnu.h|refuse"
  "inconnu/Inconnu.cpp|platform/TImage.h|refuse"
)

set(ecarts "")
foreach(ligne ${cas})
  string(REPLACE "|" ";" champs "${ligne}")
  list(GET champs 0 fichier)
  list(GET champs 1 cible)
  list(GET champs 2 verdict)
  set(arbre "${TRAVAIL}/arbre")
  file(REMOVE_RECURSE "${arbre}")
  # A target written between angle brackets is included so; any other between quotes.
  if(cible MATCHES "^<")
    file(WRITE "${arbre}/${fichier}" "#include ${cible}\n")
  else()
    file(WRITE "${arbre}/${fichier}" "#include \"${cible}\"\n")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCES=${arbre} -P "${VERIFICATEUR}"
                  RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(verdict STREQUAL "accepte" AND NOT resultat EQUAL 0)
    string(APPEND ecarts "\n  ${fichier} including ${cible} was refused:\n${erreurs}")
  elseif(verdict STREQUAL "refuse")
    string(FIND "${erreurs}" "${fichier}" ou)
    if(resultat EQUAL 0)
      string(APPEND ecarts "\n  ${fichier} including ${cible} passed the check")
    elseif(ou EQUAL -1)
      string(APPEND ecarts "\n  ${fichier} including ${cible} was refused without naming the file:\n${erreurs}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${TRAVAIL}/arbre")
if(ecarts)
  message(FATAL_ERROR "The layer check is wrong:${ecarts}")
endif()
list(LENGTH cas n)
message(STATUS "${n} trees, each judged as the layers say")
