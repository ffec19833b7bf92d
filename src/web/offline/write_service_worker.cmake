# Writes the site's service worker (service_worker.js) and its version
# (version.json) into the built site, SITE, from TEMPLATE. The version is a
# hash of every file of the site, so any change to any of them makes a new
# one. The page's own files are needed at install; Graphviz and the examples
# are cached when they can be. Run by the web_site target after every build
# (cmake -P); a file is written only when it changes.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service_worker.js version.json)
list(SORT files)
set(summary "")
set(needed "'./', 'version.json'")
set(later "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND summary "${name} ${hash}\n")
  if(name STREQUAL "index.html")
    continue()  # the page, cached as './'
  elseif(name STREQUAL "viz-standalone.mjs" OR name MATCHES "^examples/")
    string(APPEND later "${comma_later}'${name}'")
    set(comma_later ", ")
  else()
    string(APPEND needed ", '${name}'")
  endif()
endforeach()
string(SHA256 version "${summary}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_NEEDED "${needed}")
set(SITE_LATER "${later}")
file(CONFIGURE OUTPUT ${SITE}/version.json CONTENT "{\"version\":\"${SITE_VERSION}\"}\n")
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
