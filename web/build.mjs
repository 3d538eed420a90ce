// Assembles the web edition from the compiled core, the page's files and
// the subset fonts:
//   OUT/index.html + bitorama.css, bitorama.js (the core's loader and the
//   page's script), bitorama_core.wasm,
//   fonts/*, the web app manifest with its icons, the service worker sw.js
//   and build.json  -- the site for any static server, installable and
//   working offline once visited
//   OUT/bitorama.html -- one self-contained file that also opens from file://
// Usage: node build.mjs --core DIR --fonts DIR --out DIR

import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { writeBuildList } from './build_list.mjs';

const { values: args } = parseArgs({
    options: { core: { type: 'string' }, fonts: { type: 'string' }, out: { type: 'string' } },
});
for (const name of ['core', 'fonts', 'out']) {
    if (!args[name]) {
        console.error('usage: node build.mjs --core DIR --fonts DIR --out DIR');
        process.exit(2);
    }
}

const here = new URL('./page/', import.meta.url).pathname;
const page = (name) => readFileSync(join(here, name), 'utf8');

// LiberationSerif-BoldItalic.woff2 -> family "Liberation Serif", bold, italic.
const fonts = readdirSync(args.fonts)
    .filter((name) => /^Liberation\w+-\w+\.woff2?$/.test(name))
    .sort()
    .map((file) => {
        const [, family, style, format] = file.match(/^Liberation(\w+)-(\w+)\.(woff2?)$/);
        return {
            file,
            family: 'Liberation ' + family,
            weight: style.includes('Bold') ? 700 : 400,
            italic: style.includes('Italic'),
            format,
            bytes: readFileSync(join(args.fonts, file)),
        };
    });
if (fonts.length === 0) {
    console.error(`no Liberation font files in ${args.fonts}`);
    process.exit(1);
}

function fontFaces(source) {
    return fonts
        .map(
            (font) =>
                `@font-face {\n    font-family: "${font.family}";\n    font-weight: ${font.weight};\n` +
                `    font-style: ${font.italic ? 'italic' : 'normal'};\n    font-display: block;\n` +
                `    src: url("${source(font)}") format("${font.format}");\n}\n`,
        )
        .join('');
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
// Inline script text must not end its element early.
const inlineScript = (text) => text.replace(/<\/(script)/gi, '<\\/$1');
const fill = (template, values) =>
    template.replace(/@(CSP|APP|STYLE|SCRIPTS)@/g, (_, key) => values[key]);

const common = "default-src 'none'; base-uri 'none'; form-action 'none'";
const template = page('index.html');
const css = page('bitorama.css');
// The page's script. The C++ core holds the register, every text and every
// rule; the script builds the controls from the core's form description,
// hands each user event to the core's session and applies the outcome and
// the view it returns, the way the desktop window does. One ES module per
// job under page/script/, each importing what it uses from the others; they
// are joined here into one script, each module in a scope of its own that
// hands on only what it exports, in the order of their imports. Lines
// that are only a comment stay in the sources.
const scriptFolder = join(here, 'script');
const entryModule = 'shell.js'; // the start and the window's events
const importPattern = /^import \{([^}]*)\} from '\.\/([\w-]+\.js)';\n/gm;
const exportPattern = /^export (?:async function\*?|function\*?|const|class) (\w+)/;
const scopeName = (file) => '$' + file.replace(/\W/g, '_');

function moduleParts(file) {
    const imports = [];
    const text = readFileSync(join(scriptFolder, file), 'utf8').replace(importPattern, (_, names, from) => {
        imports.push({ names: names.replace(/\s+/g, ' ').trim().replace(/,$/, ''), from });
        return '';
    });
    const exported = [];
    const body = text.split('\n').map((line, n) => {
        if (/^\s*(import|export)\b/.test(line) && !exportPattern.test(line))
            throw new Error(`${file}: only "import { ... } from './x.js';" and "export <declaration>" are joined: ${line}`);
        // The sources keep their comments; the page carries none of them.
        if (/^\s*\/\//.test(line)) return null;
        const declared = line.match(exportPattern);
        if (!declared) return line;
        exported.push(declared[1]);
        return line.slice('export '.length);
    });
    return { file, imports, exported, body: body.filter((line) => line !== null).join('\n') };
}

// Every module the entry reaches, each after the modules it imports.
const modules = [];
const visiting = new Set();
function visit(file) {
    if (modules.some((m) => m.file === file)) return;
    if (visiting.has(file)) throw new Error(`script modules import each other in a circle at ${file}`);
    visiting.add(file);
    const parts = moduleParts(file);
    for (const { from } of parts.imports) visit(from);
    visiting.delete(file);
    modules.push(parts);
}
visit(entryModule);
const unused = readdirSync(scriptFolder).filter((f) => f.endsWith('.js') && !modules.some((m) => m.file === f));
if (unused.length > 0) throw new Error(`script modules nobody imports: ${unused.join(', ')}`);

const script =
    '// The window of Bitorama as a web page, joined by build.mjs from the\n' +
    '// modules in web/page/script/. Texts reach the page only as text nodes and\n' +
    '// attribute values, never as markup.\n' +
    "'use strict';\n\n(() => {\n" +
    modules
        .map((m) => {
            const imports = m.imports.map((i) => `const { ${i.names} } = ${scopeName(i.from)};\n`).join('');
            const head = `// ---- ${m.file} ----\n`;
            const open = `const ${scopeName(m.file)} = (() => {\n`;
            return head + open + imports + m.body + `\nreturn { ${m.exported.join(', ')} };\n})();\n`;
        })
        .join('\n') +
    '})();\n';

// The site. Every file written goes into build.json for the service worker.
const built = [];
const emit = (file, content) => {
    writeFileSync(join(args.out, file), content);
    built.push(file);
};
mkdirSync(join(args.out, 'fonts'), { recursive: true });
mkdirSync(join(args.out, 'icons'), { recursive: true });
for (const font of fonts) emit('fonts/' + font.file, font.bytes);
emit('bitorama.css', fontFaces((font) => 'fonts/' + font.file) + css);
// One script: the core's loader (it fetches bitorama_core.wasm and compiles
// it as it streams in), then the page's script. One request fewer before
// the page can start.
const core = (file) => readFileSync(join(args.core, file), 'utf8');
emit('bitorama.js', core('bitorama_core.js') + '\n' + script);
emit('bitorama_core.wasm', readFileSync(join(args.core, 'bitorama_core.wasm')));
emit('bitorama.webmanifest', page('bitorama.webmanifest'));
for (const file of ['icon-192.png', 'icon-512.png', 'maskable-512.png'])
    emit('icons/' + file, readFileSync(join(here, 'icons', file)));
emit(
    'index.html',
    fill(template, {
        CSP:
            `${common}; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; font-src 'self'; ` +
            "img-src 'self' data:; connect-src 'self'; manifest-src 'self'; worker-src 'self'",
        APP: '<link rel="manifest" href="bitorama.webmanifest">\n<meta name="theme-color" content="#efefef">',
        // The faces and the core's WebAssembly are fetched at once, not when
        // the first text or the core's script asks for them; the script
        // compiles the WebAssembly as it streams in.
        STYLE:
            fonts
                .map((font) => `<link rel="preload" href="fonts/${font.file}" as="font" type="font/${font.format}" crossorigin>\n`)
                .join('') +
            '<link rel="preload" href="bitorama_core.wasm" as="fetch" type="application/wasm" crossorigin>\n' +
            '<link rel="stylesheet" href="bitorama.css">',
        SCRIPTS: '<script src="bitorama.js"></script>',
    }),
);

// The single file: everything inline, allowed by its hash.
const mime = { woff2: 'font/woff2', woff: 'font/woff' };
const style = fontFaces((font) => `data:${mime[font.format]};base64,${font.bytes.toString('base64')}`) + css;
const singleScript = inlineScript(core('bitorama_core_single.js') + '\n' + script);
emit(
    'bitorama.html',
    fill(template, {
        CSP:
            `${common}; script-src ${sha256(singleScript)} 'wasm-unsafe-eval'; ` +
            `style-src ${sha256(style)}; font-src data:; img-src data:; connect-src data:`,
        // A service worker cannot run from file://: the single file needs none.
        APP: '',
        STYLE: `<style>${style}</style>`,
        SCRIPTS: `<script>${singleScript}</script>`,
    }),
);

// The worker and the list of the build it keeps, both fetched fresh.
writeFileSync(join(args.out, 'sw.js'), page('worker.js'));
writeBuildList(args.out, built);
console.log(`web edition written to ${args.out}: index.html (+ files), bitorama.html`);
